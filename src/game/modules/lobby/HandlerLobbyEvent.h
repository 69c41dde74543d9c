#pragma once

#include "base/IEvent.h"

#include <cstdint>

/// Raised on HandlerLobby.
struct HandlerLobbyEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(ROOM_LIST_UPDATE);
    EVENT_ID(UPDATE_THEME_UNLOCK_STATE);
    EVENT_ID(EVENT_UPDATE_PLAYER_NUMBER);
    EVENT_ID(NUM_OF_NEWLY_UNLOCKED_NORMAL_ROOMS_CHANGED);
    EVENT_ID(NUM_OF_NEWLY_UNLOCKED_SPECIAL_ROOMS_CHANGED);
    EVENT_ID(NUM_OF_NEWLY_UNLOCKED_TOURNAMENT_ROOMS_CHANGED);

    EVENT_ID(LOGIN_REWARD_TIMER);      ///< The wait for the next reward has begun.
    EVENT_ID(LOGIN_REWARD_TIME_OVER);  ///< The reward can be collected.
    EVENT_ID(LOGIN_REWARD_COLLECTED_SUCC);
    EVENT_ID(LOGIN_REWARDS_OF_COLLECTION_CHANGED);
    EVENT_ID(EVENT_UPDATE_LOGIN_UI_TIME);
    EVENT_ID(SHOW_REWARD_DLG);

    EVENT_ID(SEVEN_DAYS_REWARD_INIT);
    EVENT_ID(SEVEN_DAYS_REWARD_SPIN_ACK);
    EVENT_ID(SEVEN_DAYS_SCHEDULE_ACK);
    EVENT_ID(SEVEN_DAYS_TIMER);      ///< The wait for the next day has begun.
    EVENT_ID(SEVEN_DAYS_TIME_OVER);  ///< The wheel can be spun.
    EVENT_ID(SHOW_7_DAYS_REWARD);

    EVENT_ID(CONTINUE_NEWBIE_HELP);
    EVENT_ID(CANCEL_NEWBIE_HELP);

    int32_t roomId = 0;  ///< With UPDATE_THEME_UNLOCK_STATE and EVENT_UPDATE_PLAYER_NUMBER.

    // With SEVEN_DAYS_SCHEDULE_ACK.
    int32_t rewardType = 0;  ///< 1 coins, 2 cash, 3 a boost.
    int32_t boostId = 0;
    int32_t amount = 0;

    int32_t time = 0;  ///< With EVENT_UPDATE_LOGIN_UI_TIME.
};
