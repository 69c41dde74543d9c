#pragma once

#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"

#include <cstdint>
#include <map>
#include <string>

struct MsgPresentVipNotiy;
struct MsgPresentVipPromotion;
struct MsgVipBuyTimeNotify;
struct MsgVipInfo;

/// Raised on HandlerStar.
struct HandlerStarEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_GET_VIP_INFO);
    EVENT_ID(EVENT_UPDATE_VIP_INFO);    ///< Time was added, or has run out.
    EVENT_ID(EVENT_COLLECT_FREE_STAR);  ///< A free star is on offer, or is no longer.
};

/// The star membership, a paid status that lasts for a time. The server keeps it; this counts the time down.
class HandlerStar : public IMsgHandler {
public:
    enum class STAR_STATE : int32_t { NONE = 0, WILL_EXPIRE = 1, MEMBER = 2 };

    static HandlerStar& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    bool isInitialized() const { return m_initialized; }
    bool isStar() const { return m_state != STAR_STATE::NONE; }
    STAR_STATE getStarState() const { return m_state; }
    int32_t getRemainSecs() const { return m_remaining.getRemain(); }
    /// Ends a membership whose time has run out, which nothing else does. Returns the seconds left.
    int32_t syncStarState();
    /// Has the listeners read the state again.
    void refreshStartState() { raise(HandlerStarEvent::EVENT_UPDATE_VIP_INFO); }

    /// True while no free star waits.
    bool isCollectedFreeStar() const { return m_freeStarCollected; }
    /// Seconds.
    int32_t getPresendFreeStarTime() const { return m_freeStarTime; }
    /// The state changes only with the server's answer.
    void requestCollectFreeStar();

    /// One of the membership's benefits, translated; empty for an unknown id.
    std::string getStarBonusCfgById(int32_t id) const;
    /// Whether the player is no member and has not seen the special gifts today.
    bool isNeedPopupPromotion() const;

    void onMsgGetVipInfo(const MsgVipInfo& message);
    void onMsgNotifyBuyTime(const MsgVipBuyTimeNotify& message);
    void onMsgPresentVipNotify(const MsgPresentVipNotiy& message);
    void onMsgVipPromotion(const MsgPresentVipPromotion& message);

private:
    void loadBonusTexts();
    void raise(std::string_view id) { dispatchEvent(HandlerStarEvent(id)); }

    CustomTimer m_remaining;
    STAR_STATE m_state = STAR_STATE::NONE;
    int32_t m_freeStarTime = 0;
    bool m_freeStarCollected = true;
    bool m_initialized = false;
    std::map<int32_t, std::string> m_bonusTexts;
};
