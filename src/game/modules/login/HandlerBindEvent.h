#pragma once

#include "base/IEvent.h"
#include "game/utils/PlatformUtil.h"

#include <cstdint>
#include <string>

/// How the binding of the current account to another platform ended.
struct HandlerBindEvent : IEvent {
    enum class RESULT : int32_t {
        BOUND = 1,
        BOUND_WITHOUT_USER_INFO = 2,  ///< No name and no picture.
        CANCELLED = 3,
        FAILED = 4,  ///< The platform's sign-in failed, or the service said no.
        SERVICE_ERROR = 5,
        REQUEST_FAILED = 6,
        PARSE_DATA_FAILED = 7,
    };

    EVENT_ID(PLATFORM_BIND_RESULT);

    HandlerBindEvent(LOGIN_PLATFORM target, RESULT outcome, std::string text = {})
        : IEvent(PLATFORM_BIND_RESULT), platform(target), result(outcome), errorText(std::move(text))
    {}

    LOGIN_PLATFORM platform;
    RESULT result;
    std::string account;  ///< Its name on the platform.
    std::string name;
    std::string picUrl;
    int32_t errorCode = 0;  ///< The service's own.
    std::string errorText;
};
