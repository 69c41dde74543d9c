/*
 * Looks up a platform's name by its enum number, so the table's order must follow the enum's
 * values.
 */
#include "game/utils/PlatformUtil.h"

#include <array>

const char* PlatformUtil::getPlatformName(LOGIN_PLATFORM platform)
{
    static constexpr std::array kNames{"unknown platform", "facebook", "google", "vorn",   "msn",
                                       "twitter",          "yahoo",    "guest",  "mailru", "kongregate",
                                       "linkin",           "openid",   "",       ""};
    // A negative number becomes huge here and so falls back to entry 0.
    const auto index = static_cast<size_t>(platform);
    return kNames[index < kNames.size() ? index : 0];
}
