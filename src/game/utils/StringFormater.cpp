/*
 * Turns numbers into short display strings through strformat. The duration formats first split the
 * seconds with TimeUtil::getTimeInfo and a minimum of one day, so a day count above zero picks the
 * long layout and the hours beside it stay below 24.
 */
#include "game/utils/StringFormater.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/utils/TimeUtil.h"

std::string StringFormater::strFormatLevel(int32_t level)
{
    return strformat("Lv.%d", level);
}

std::string StringFormater::strFormatLevelNoDot(int32_t level)
{
    return strformat("Lv %d", level);
}

std::string StringFormater::strFormatCount(int32_t count)
{
    return strformat("X%d", count);
}

std::string StringFormater::strFormatProgress(int32_t done, int32_t total)
{
    return strformat("%d/%d", done, total);
}

std::string StringFormater::strFormatTimeString(int32_t seconds)
{
    const auto time = TimeUtil::getTimeInfo(seconds, 1);
    // From one day on the seconds are dropped: 93784 seconds gives "1d 2h 3m", without the
    // remaining 4.
    if (time.days > 0)
        return strformat("%dd %dh %dm", time.days, time.hours, time.minutes);
    return strformat("%dh %dm %ds", time.hours, time.minutes, time.seconds);
}

std::string StringFormater::strFormatTimeString2(int32_t seconds)
{
    const auto time = TimeUtil::getTimeInfo(seconds, 1);
    if (time.days > 0)
        return strformat("%02d:%02d:%02d", time.days, time.hours, time.minutes);
    if (time.hours > 0)
        return strformat("%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
    return strformat("%02d:%02d", time.minutes, time.seconds);
}

std::string StringFormater::strFormatTimeString3(int32_t seconds)
{
    const auto time = TimeUtil::getTimeInfo(seconds, 1);
    // Leftover hours are not rounded up, so 172799 seconds still reads as one day. The translation
    // serves as the format string and must keep its single %d.
    if (time.days > 0)
        return strformat(locateGetTranslation(time.days == 1 ? "%d day left" : "%d days left"), time.days);
    return strformat("%02dh %02dm %02ds", time.hours, time.minutes, time.seconds);
}
