#pragma once

#include <cstdint>

/// Where an account comes from. The numbers are stored on the device and sent to the servers.
enum class LOGIN_PLATFORM : int32_t {
    CURRENT = 0,  ///< As an argument: whichever platform the current account has.
    FACEBOOK = 1,
    GOOGLE_PLUS = 2,
    VORN = 3,
    GUEST = 7,
    APPLE = 12,
    VORN_REGISTER = 13,  ///< A Vorn account that is created while signing in.
};

/// Facts about login platforms.
struct PlatformUtil {
    /// The platform's name on the account service; empty for a platform that has none there.
    static const char* getPlatformName(LOGIN_PLATFORM platform);
};
