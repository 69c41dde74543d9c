#pragma once

#include <cstdint>
#include <string>

/// Levels, counts and durations as the player reads them.
struct StringFormater {
    static std::string strFormatLevel(int32_t level);                   ///< "Lv.7"
    static std::string strFormatLevelNoDot(int32_t level);              ///< "Lv 7"
    static std::string strFormatCount(int32_t count);                   ///< "X7"
    static std::string strFormatProgress(int32_t done, int32_t total);  ///< "3/7"

    /// "1h 2m 3s"; from one day on "1d 2h 3m".
    static std::string strFormatTimeString(int32_t seconds);
    /// "02:03"; from one hour on "01:02:03"; from one day on the three fields are days, hours and minutes.
    static std::string strFormatTimeString2(int32_t seconds);
    /// "01h 02m 03s"; from one day on the translated "1 day left" or "2 days left".
    static std::string strFormatTimeString3(int32_t seconds);
};
