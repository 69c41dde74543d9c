#pragma once

#include "base/IEvent.h"

#include <array>
#include <cstdint>
#include <string_view>

/// Raised on HandlerProp. Each id names the members that it fills.
struct HandlerPropEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_PROP_DATA_INITIALIZED);  ///< Again whenever the buy ways or the boosts are sent anew.
    EVENT_ID(EVENT_SPEC_DATA_INITIALIZED);
    static constexpr std::string_view EVENT_CHANGE_PROP_STATE = "EVENT_CHANGE_STATE";
    EVENT_ID(EVENT_BUY_SUCCESS);  ///< buyWay
    EVENT_ID(EVENT_BUY_FAILED);
    EVENT_ID(EVENT_UPDATE_PROP_COUNTS);  ///< propId, 0 for all
    EVENT_ID(EVENT_USE_PROP_SUCCESS);    ///< See `getUsedCells` and `getUsedEffect`.
    EVENT_ID(EVENT_NOTIFY_PROP_RESP);    ///< card, row, column
    EVENT_ID(EVENT_UPGRADE_PROP_SUCC);   ///< type (a TYPE_PROP_UPGRADE), propId
    EVENT_ID(EVENT_SPECAIL_REWARD);      ///< type, amount, value, extras, playEffect; see `getSpecialRewardCells`.
    EVENT_ID(EVENT_NOFITY_ADD_COINS);    ///< amount
    EVENT_ID(EVENT_FREE_BUY_UPDATE);     ///< freeBuys, seconds
    static constexpr std::string_view EVENT_UPDATE_PENDING_UPGRADE = "EVENT_UPDATE_PENDING_LVLUP";
    EVENT_ID(EVENT_MARK_EFFECT_RECONNECT);  ///< card, row, column, effect

    int32_t propId = 0;
    int32_t buyWay = 0;
    int32_t freeBuys = 0;
    int32_t seconds = 0;

    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;
    int32_t effect = 0;

    int32_t type = 0;
    int64_t amount = 0;  ///< Coins.
    int32_t value = 0;   ///< Gems.
    std::array<int32_t, 2> extras{};
    int32_t playEffect = 0;
};
