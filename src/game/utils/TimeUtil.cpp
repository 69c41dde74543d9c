/*
 * Reads the wall clock through Clock and splits durations by integer division. The two-argument
 * getTimeInfo builds on the other one and only moves whole days out of its hours.
 */
#include "game/utils/TimeUtil.h"

#include "base/Clock.h"
#include "base/Format.h"

namespace {

constexpr int32_t kHoursPerDay = 24;

std::tm localNow()
{
    const auto now = static_cast<std::time_t>(Clock::nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

int64_t TimeUtil::secondsSinceEpoch()
{
    return Clock::nowSeconds();
}

int32_t TimeUtil::getTime()
{
    // The cast keeps the low 32 bits, which repeat about every 49.7 days.
    return static_cast<int32_t>(Clock::nowMilliseconds());
}

int32_t TimeUtil::getLocalTimeOfDay()
{
    return localNow().tm_mday;
}

std::string TimeUtil::getLocalTime()
{
    const std::tm now = localNow();
    // tm_year counts from 1900 and tm_mon from 0.
    return strformat("%04d%02d%02d%02d%02d%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                     now.tm_min, now.tm_sec);
}

TimeUtil::TimeInfo TimeUtil::getTimeInfo(int32_t seconds)
{
    return {.hours = seconds / kSecondsPerHour,
            .minutes = seconds % kSecondsPerHour / kSecondsPerMinute,
            .seconds = seconds % kSecondsPerMinute};
}

TimeUtil::TimeInfo TimeUtil::getTimeInfo(int32_t seconds, int32_t minDays)
{
    TimeInfo time = getTimeInfo(seconds);
    // 90000 seconds is 25 hours: with minDays 1 it becomes 1 day 1 hour, with minDays 2 it stays
    // 25 hours.
    if (time.hours / kHoursPerDay >= minDays) {
        time.days = time.hours / kHoursPerDay;
        time.hours %= kHoursPerDay;
    }
    return time;
}
