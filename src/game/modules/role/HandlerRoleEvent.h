#pragma once

#include "base/IEvent.h"
#include "protocol/PlayerMessages.h"

#include <cstdint>

/// Raised on HandlerRole.
struct HandlerRoleEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(ROLE_INITIALIZED);
    EVENT_ID(ROLE_INFO_UPDATE);
    EVENT_ID(ROLE_INFO_LEVEL_UPDATED);
    EVENT_ID(ROLE_INFO_EXP_UPDATE);
    EVENT_ID(ROLE_INFO_COINS_UPDATE);   ///< Coins, cash or a pending addition changed.
    EVENT_ID(ROLE_INFO_COINS_CRINKLE);  ///< The balance labels should shake.
    EVENT_ID(EXCHANGE_CURRENCY_CONFIG);
    EVENT_ID(EXCHANGE_CURRENCY_REQUEST);
    EVENT_ID(EXCHANGE_CURRENCY_RESULT);
    EVENT_ID(EXCHANGE_CURRENCY_FAILED);
    EVENT_ID(UPDATE_SYSTEM_HEAD);
    EVENT_ID(CHAGED_LOGIN_PLATFORM);  ///< Raised by the settings dialog once the account is bound.

    // With EXCHANGE_CURRENCY_RESULT.
    ExchangeKind exchangeType{};
    int32_t exchangeKey = 0;  ///< The price paid.
    int32_t exchangeAmount = 0;

    // With ROLE_INFO_COINS_CRINKLE.
    bool coinsChanged = false;
    bool cashChanged = false;

    int64_t expDelta = 0;  ///< With ROLE_INFO_EXP_UPDATE; negative when a new level has restarted the count.
};
