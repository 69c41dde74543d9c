/*
 * Checks the helpers that turn durations, templates, times and platform numbers into text, mostly
 * at the values where the form changes. Apart from the frozen clock and the time zone in one test,
 * they need nothing set up.
 */
#include "base/Clock.h"
#include "game/utils/Placeholder.h"
#include "game/utils/PlatformUtil.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(StringFormater, DurationsChangeTheirUnitsAtAnHourAndAtADay)
{
    // The clock form has three fields from an hour on, and their meaning moves at a day: 3600 and
    // 86400 both read "01:00:00", first as hours, minutes and seconds, then as days, hours and
    // minutes. 172799 is a second short of two days and still counts as "1 day left".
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

// Downloaded and configured texts: only the expected placeholder is filled, and no other sequence means anything.
TEST(Placeholder, FillsOnlyTheExpectedPlaceholder)
{
    // In the second row the value is itself "%s": the first placeholder is replaced by the same
    // text and the second is left alone.
    const struct {
        const char *text, *value, *placeholder, *filled;
    } cases[] = {
        {"Daubs %s numbers", "3", "%s", "Daubs 3 numbers"},
        {"%n%x %s %s%999999d", "%s", "%s", "%n%x %s %s%999999d"},
        {"no placeholder %d", "3", "%s", "no placeholder %d"},
        {"%d hours %s", "5", "%d", "5 hours %s"},
        {"", "3", "%s", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fillPlaceholder(c.text, c.value, c.placeholder), c.filled) << c.text;

    // The "%s" inside the first value is not filled again; "4" goes to the next placeholder of the
    // template.
    EXPECT_EQ(fillPlaceholders("Up next: %s opens at level %s", {"Gold %s", "4"}), "Up next: Gold %s opens at level 4");
    // A value without a placeholder is dropped.
    EXPECT_EQ(fillPlaceholders("%s only", {"a", "b"}), "a only");
    EXPECT_EQ(fillIntegers("%d/%d/%d %s%n", {7, 17, 2026}), "7/17/2026 %s%n");
    EXPECT_EQ(fillIntegers("%d and %x", {1, 2}), "1 and %x");
}

TEST(TimeUtil, DaysStayInTheHoursBelowTheMinimum)
{
    // 50 hours are 2 days and 2 hours. With a minimum of 3 days they stay 50 hours; with 2 they
    // are split.
    constexpr int32_t kFiftyHours = 50 * TimeUtil::kSecondsPerHour;
    EXPECT_EQ(TimeUtil::getTimeInfo(kFiftyHours, 3).days, 0);
    EXPECT_EQ(TimeUtil::getTimeInfo(kFiftyHours, 3).hours, 50);
    EXPECT_EQ(TimeUtil::getTimeInfo(kFiftyHours, 2).days, 2);
    EXPECT_EQ(TimeUtil::getTimeInfo(kFiftyHours, 2).hours, 2);
}

TEST(TimeUtil, LocalTimeFollowsTheZone)
{
    // POSIX counts zones westward, so "EAST-2" lies two hours ahead of UTC, and 23:30:05 becomes
    // 01:30:05 in the next year.
    setenv("TZ", "EAST-2", 1);
    tzset();
    Clock::freeze(std::chrono::seconds(1'704'065'405));  // 2023-12-31 23:30:05 UTC
    EXPECT_EQ(TimeUtil::getLocalTime(), "20240101013005");
    EXPECT_EQ(TimeUtil::getLocalTimeOfDay(), 1);
    // The clock is shared by the process, so later tests would otherwise see the frozen time.
    Clock::thaw();
}

TEST(PlatformUtil, AStoredNumberOutsideTheTableIsUnknown)
{
    EXPECT_STREQ(PlatformUtil::getPlatformName(LOGIN_PLATFORM::GUEST), "guest");
    // Known to the table, but with an empty name, unlike 14 and -1, which lie outside it.
    EXPECT_STREQ(PlatformUtil::getPlatformName(LOGIN_PLATFORM::APPLE), "");
    EXPECT_STREQ(PlatformUtil::getPlatformName(LOGIN_PLATFORM{14}), "unknown platform");
    EXPECT_STREQ(PlatformUtil::getPlatformName(LOGIN_PLATFORM{-1}), "unknown platform");
}
