#include "base/Clock.h"
#include "game/utils/PlatformUtil.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(StringFormater, DurationsChangeTheirUnitsAtAnHourAndAtADay)
{
    const struct {
        int32_t seconds;
        const char *words, *clock, *countDown;
    } cases[] = {
        {59, "0h 0m 59s", "00:59", "00h 00m 59s"},       {3599, "0h 59m 59s", "59:59", "00h 59m 59s"},
        {3600, "1h 0m 0s", "01:00:00", "01h 00m 00s"},   {86399, "23h 59m 59s", "23:59:59", "23h 59m 59s"},
        {86400, "1d 0h 0m", "01:00:00", "1 day left"},   {172799, "1d 23h 59m", "01:23:59", "1 day left"},
        {172800, "2d 0h 0m", "02:00:00", "2 days left"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringFormater::strFormatTimeString(c.seconds), c.words);
        EXPECT_EQ(StringFormater::strFormatTimeString2(c.seconds), c.clock);
        EXPECT_EQ(StringFormater::strFormatTimeString3(c.seconds), c.countDown);
    }
}

TEST(TimeUtil, DaysStayInTheHoursBelowTheMinimum)
{
    constexpr int32_t kFiftyHours = 50 * TimeUtil::kSecondsPerHour;
    EXPECT_EQ(TimeUtil::getTimeInfo(kFiftyHours, 3).days, 0);
    EXPECT_EQ(TimeUtil::getTimeInfo(kFiftyHours, 3).hours, 50);
    EXPECT_EQ(TimeUtil::getTimeInfo(kFiftyHours, 2).days, 2);
    EXPECT_EQ(TimeUtil::getTimeInfo(kFiftyHours, 2).hours, 2);
}

TEST(TimeUtil, LocalTimeFollowsTheZone)
{
    setenv("TZ", "EAST-2", 1);
    tzset();
    Clock::freeze(std::chrono::seconds(1'704'065'405));  // 2023-12-31 23:30:05 UTC
    EXPECT_EQ(TimeUtil::getLocalTime(), "20240101013005");
    EXPECT_EQ(TimeUtil::getLocalTimeOfDay(), 1);
    Clock::thaw();
}

TEST(PlatformUtil, AStoredNumberOutsideTheTableIsUnknown)
{
    EXPECT_STREQ(PlatformUtil::getPlatformName(LOGIN_PLATFORM::GUEST), "guest");
    EXPECT_STREQ(PlatformUtil::getPlatformName(LOGIN_PLATFORM::APPLE), "");
    EXPECT_STREQ(PlatformUtil::getPlatformName(LOGIN_PLATFORM{14}), "unknown platform");
    EXPECT_STREQ(PlatformUtil::getPlatformName(LOGIN_PLATFORM{-1}), "unknown platform");
}
