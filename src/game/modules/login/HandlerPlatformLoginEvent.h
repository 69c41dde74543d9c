#pragma once

#include "base/IEvent.h"
#include "game/modules/login/AccountMgr.h"

#include <cstdint>
#include <string>

/// The bits that change how one sign-in with the account service goes.
struct LoginFlag {
    static constexpr int32_t CLEAR_ACCOUNT = 1;         ///< Forget the current account first.
    static constexpr int32_t DO_NOT_USING_CACHE = 2;    ///< Ask the service even though the last sign-in is still good.
    static constexpr int32_t DO_NOT_STORE = 4;          ///< The account does not become the current one.
    static constexpr int32_t DO_NOT_LOGIN_TO_VORN = 8;  ///< Google+ only: stop once the platform has given its token.
};

/// How a sign-in ended.
struct HandlerPlatformLoginEvent : IEvent {
    enum class RESULT : int32_t {
        RESULT_SUCCESS = 1,
        RESULT_CANCELLED = 2,
        RESULT_FAILED = 3,  ///< The service or the platform refused.
        RESULT_REQUEST_FAILED = 4,
        RESULT_PARSE_DATA_FAILED = 5,
    };
    using enum RESULT;

    EVENT_ID(PLATFORM_LOGIN_RESULT);

    /// The error code of a failure starts as the result's number.
    HandlerPlatformLoginEvent(LOGIN_PLATFORM from, RESULT outcome, std::string text = {})
        : IEvent(PLATFORM_LOGIN_RESULT),
          platform(from),
          result(outcome),
          errorCode(outcome == RESULT_SUCCESS ? 0 : static_cast<int32_t>(outcome)),
          errorText(std::move(text))
    {}

    LOGIN_PLATFORM platform;
    RESULT result;
    int32_t errorCode;
    std::string errorText;
    int32_t flags = 0;
    std::string platformToken;             ///< Google+'s. Never log it.
    AccountMgr::ACCOUNT_INFO_tag account;  ///< Empty when the current account was reused.
};
