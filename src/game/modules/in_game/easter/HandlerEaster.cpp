/*
 * Keeps the easter state between the server's messages and the windows that show it. Each message
 * handler stores its data and then raises an event, and listeners read the data back through the
 * getters. The egg count does not come from these messages: it is set from outside with
 * setEasterEggCount.
 */
#include "game/modules/in_game/easter/HandlerEaster.h"

#include "game/utils/Placeholder.h"

HandlerEaster& HandlerEaster::getInstance()
{
    static HandlerEaster instance;
    return instance;
}

bool HandlerEaster::initialize()
{
    subscribeMessage(this, &HandlerEaster::onMsgEasterEggConfig);
    subscribeMessage(this, &HandlerEaster::onMsgEasterRewardAck);
    return true;
}

bool HandlerEaster::reset()
{
    m_eggCount = 0;
    m_rewards.clear();
    m_active = false;
    m_start = m_end = {};
    return true;
}

void HandlerEaster::requestClaimEasterEgg()
{
    // The answer arrives later in onMsgEasterRewardAck, and becomes either the ACK or the FAILED
    // event.
    sendMessage(MsgEasterEggRewardReq());
}

std::string HandlerEaster::getEasterActivityDateString(const std::string& format) const
{
    return fillIntegers(format, {m_start.month, m_start.day, m_start.year, m_end.month, m_end.day, m_end.year});
}

void HandlerEaster::onMsgEasterEggConfig(const MsgEasterEggConfig& message)
{
    m_active = message.active != 0;
    m_start = message.start;
    m_end = message.end;
    dispatchEvent(HandlerEasterEvent(HandlerEasterEvent::EVENT_EASTER_STATE_CHANGE));
}

void HandlerEaster::onMsgEasterRewardAck(const MsgEasterEggRewardAck& message)
{
    // A refused claim paid nothing, whatever its list says: opening the eggs on it would show the refusal as a win.
    if (message.result != 0) {
        // Drops an earlier claim's rewards too, so getEasterReward is empty for whoever handles
        // the failure.
        m_rewards.clear();
        dispatchEvent(HandlerEasterEvent(HandlerEasterEvent::EVENT_EASTER_REWARD_FAILED));
        return;
    }
    // Stored before the event, because listeners read the list while it is being dispatched.
    m_rewards = message.rewards;
    dispatchEvent(HandlerEasterEvent(HandlerEasterEvent::EVENT_EASTER_REWARD_ACK));
}
