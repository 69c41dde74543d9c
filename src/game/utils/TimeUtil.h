#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// Readings of the wall clock, and durations split into their units.
struct TimeUtil {
    static constexpr int32_t kSecondsPerMinute = 60;
    static constexpr int32_t kSecondsPerHour = 3600;
    static constexpr int32_t kSecondsPerDay = 86400;

    struct TimeInfo {
        int32_t days = 0;
        int32_t hours = 0;
        int32_t minutes = 0;
        int32_t seconds = 0;
    };

    static int64_t secondsSinceEpoch();
    static int64_t secondsSinceEpochByTime_t(std::time_t time) { return time; }

    /// Milliseconds that wrap in 32 bits: only differences mean anything.
    static int32_t getTime();
    /// The local day of the month, 1 to 31.
    static int32_t getLocalTimeOfDay();
    /// The local time as "YYYYMMDDhhmmss".
    static std::string getLocalTime();

    /// Hours, minutes and seconds; the hours may pass 23.
    static TimeInfo getTimeInfo(int32_t seconds);
    /// The same, but with whole days taken out of the hours when there are at least `minDays` of them.
    static TimeInfo getTimeInfo(int32_t seconds, int32_t minDays);
};
