#pragma once

#include "base/WeakRef.h"
#include "ui/IWindow.h"
#include "ui/timeline/TimeLine.h"

struct HandlerCollectionEvent;

/// Claims a set's reward: it asks the server, waits for the answer, and after a success shows the daily gems gained.
class CollectionWinDailyGemsATL final : public TimeLine {
public:
    struct INFO_tag {
        int32_t collectId = 0;
        int32_t dailyGems = 0;
        Point position{};  ///< Where the text rises, in the host.
        WeakRef<IWindow> host{};
        engine::Ref<TimeLine> stayInLoginIcon{};  ///< Runs for as long as the text does; never after a refusal.
    };

    static engine::Ref<CollectionWinDailyGemsATL> createATL(INFO_tag info, std::string name);

private:
    CollectionWinDailyGemsATL(INFO_tag info, std::string name);

    void onBegin() override;
    bool onInternalUpdate(float /*dt*/) override { return !m_answered; }
    void onEnd() override { dispose(); }
    void onSkipBegin() override { dispose(); }
    void onServerResp(const HandlerCollectionEvent& event);
    void dispose();

    INFO_tag m_info;
    bool m_answered = false;
};
