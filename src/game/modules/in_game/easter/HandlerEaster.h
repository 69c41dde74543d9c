#pragma once

#include "base/IEvent.h"
#include "game/net/IMsgHandler.h"
#include "protocol/EasterMessages.h"

/// Raised on HandlerEaster.
struct HandlerEasterEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_EASTER_STATE_CHANGE);
    EVENT_ID(EVENT_EASTER_REWARD_ACK);
    EVENT_ID(EVENT_EASTER_REWARD_FAILED);  ///< The server had no eggs to open.
};

/// The eggs of the last round in the easter room, what was in them, and the dates of the festival.
class HandlerEaster : public IMsgHandler {
public:
    static HandlerEaster& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    int32_t getEasterEggCount() const { return m_eggCount; }
    void setEasterEggCount(int32_t count) { m_eggCount = count; }
    void requestClaimEasterEgg();
    const std::vector<_ST_REWARD>& getEasterReward() const { return m_rewards; }

    bool isEasterActivity() const { return m_active; }
    /// Fills the six "%d" of `format` with the month, day and year of the festival's start and then of its end.
    std::string getEasterActivityDateString(const std::string& format) const;

private:
    void onMsgEasterEggConfig(const MsgEasterEggConfig& message);
    void onMsgEasterRewardAck(const MsgEasterEggRewardAck& message);

    int32_t m_eggCount = 0;
    std::vector<_ST_REWARD> m_rewards;
    bool m_active = false;
    MsgEasterEggConfig::Date m_start;
    MsgEasterEggConfig::Date m_end;
};
