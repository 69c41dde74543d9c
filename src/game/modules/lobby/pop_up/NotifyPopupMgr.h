#pragma once

#include "base/IEventDispatcher.h"
#include "game/modules/lobby/pop_up/IPopUp.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

/// Shows the notices that greet the player one at a time, the most important first, and only while it is not paused.
/// The lobby lifts the pause for as long as it is on the screen.
class NotifyPopupMgr : public IEventDispatcher {
public:
    /// In rising order of importance.
    enum class NOTIFY_TYPE : int32_t {
        ADS = 1,
        VORN_PROMOTION = 2,
        ACTIVITY = 3,
        VIP_PROMPT = 4,
        SCRATCH_CARD = 5,
        BINGO_RANK_REWARD = 6,  ///< The only one that may wait more than once.
        DISCONNECT_COMPENSATE = 7,
    };
    /// Makes the pop-up of a type; null when there is none.
    using PopUpFactory = std::function<std::unique_ptr<IPopUp>(NOTIFY_TYPE)>;

    static NotifyPopupMgr& getInstance();

    explicit NotifyPopupMgr(PopUpFactory createPopUp) : m_createPopUp(std::move(createPopUp)) {}

    bool initialize() { return true; }
    void terminate() { reset(); }
    /// Forgets every notice, and pauses.
    bool reset();

    /// False when the notice is waiting already.
    bool addPopupInfo(NOTIFY_TYPE type);
    /// Shows the next notice, unless one is showing or the queue is paused.
    void popupNextNofity();

    void setPause(bool paused) { m_paused = paused; }
    [[nodiscard]] bool isPause() const { return m_paused; }
    [[nodiscard]] bool isPopUp() const { return m_current != nullptr; }
    [[nodiscard]] bool hasLobbyNotification() const { return !m_queue.empty(); }
    /// Whether a type waits at most once.
    [[nodiscard]] static bool isSingle(NOTIFY_TYPE type) { return type != NOTIFY_TYPE::BINGO_RANK_REWARD; }
    [[nodiscard]] bool checkSingleExist(NOTIFY_TYPE type) const { return isSingle(type) && m_queue.contains(type); }

private:
    IPopUp* createPopupObj(NOTIFY_TYPE type);
    /// Forgets the queue and deletes every pop-up.
    void disposeNotification();
    void onPopupEnd();

    PopUpFactory m_createPopUp;
    std::multiset<NOTIFY_TYPE, std::greater<>> m_queue;
    std::map<NOTIFY_TYPE, std::unique_ptr<IPopUp>> m_popUps;
    IPopUp* m_current = nullptr;
    bool m_paused = false;
};
