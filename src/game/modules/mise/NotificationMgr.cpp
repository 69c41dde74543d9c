/*
 * Turns an activity's id into a request to the host for a device notification whose delay steers
 * clear of the quiet hours. initialize hands the file's text to fromXml, which fills the limits
 * and the table of messages. notification and delNotification look their id up in that table, pass
 * over an id it does not hold, and work out the delay in the same way.
 */
#include "game/modules/mise/NotificationMgr.h"

#include "base/Clock.h"
#include "base/FileUtil.h"
#include "base/Host.h"
#include "base/Xml.h"

#include <chrono>
#include <ctime>

namespace {

struct TimeOfDay {
    int32_t hour;
    int32_t minute;

    // For example, 2230 becomes hour 22 and minute 30.
    static TimeOfDay ofDigits(int32_t digits) { return {digits / 100, digits % 100}; }

    bool isLaterThan(TimeOfDay other) const
    {
        return NotificationMgr::timeLarge(hour, minute, other.hour, other.minute);
    }
    std::chrono::seconds sinceMidnight() const { return std::chrono::hours(hour) + std::chrono::minutes(minute); }
};

}  // namespace

NotificationMgr& NotificationMgr::getInstance()
{
    static NotificationMgr instance;
    return instance;
}

bool NotificationMgr::initialize()
{
    return fromXml(FileUtil::readFileIntoString("config/notify.xml").value_or(""));
}

bool NotificationMgr::fromXml(const std::string& text)
{
    const auto document = Xml::parse(text);
    // Returning before anything is assigned keeps the earlier limits and messages when the text
    // does not parse.
    if (!document)
        return false;
    const TiXmlElement* base = Xml::child(Xml::root(document), "baseinfo");
    nMaxNotify = Xml::getInt(base, "nMaxNotify", nMaxNotify);
    nRestBegin = Xml::getInt(base, "nRestBegin", nRestBegin);
    nRestEnd = Xml::getInt(base, "nRestEnd", nRestEnd);

    m_messages.clear();
    // Every element from the first activity on is an entry, whatever its name.
    for (const TiXmlElement* activity : Xml::ElementRange(Xml::child(Xml::root(document), "activity"), nullptr)) {
        // An activity with bNotify 0 gets no entry, so requests for it do nothing. Of two entries
        // with the same id the first stays, as try_emplace does not overwrite.
        if (Xml::getInt(activity, "bNotify") != 0)
            m_messages.try_emplace(EM_NOTIFYTYPE{Xml::getInt(activity, "id")}, Xml::getString(activity, "strmsg"),
                                   Xml::getString(activity, "strTitle"));
    }
    return true;
}

void NotificationMgr::notification(EM_NOTIFYTYPE type, int32_t delaySeconds) const
{
    if (const auto found = m_messages.find(type); found != m_messages.end())
        Host::getInstance().pushNotification(found->second.text, found->second.title,
                                             delayPastQuietHoursMs(delaySeconds), nMaxNotify);
}

void NotificationMgr::delNotification(EM_NOTIFYTYPE type, int32_t delaySeconds) const
{
    if (const auto found = m_messages.find(type); found != m_messages.end())
        Host::getInstance().delNotificationJ(found->second.text, found->second.title,
                                             delayPastQuietHoursMs(delaySeconds));
}

bool NotificationMgr::timeLarge(int32_t hour1, int32_t minute1, int32_t hour2, int32_t minute2)
{
    // Pairs compare by hour first and by minute only when the hours are equal, so 9:30 is not
    // later than 9:30.
    return std::pair(hour1, minute1) > std::pair(hour2, minute2);
}

int64_t NotificationMgr::delayPastQuietHoursMs(int32_t delaySeconds) const
{
    const std::time_t fireTime = Clock::nowSeconds() + delaySeconds;
    std::tm local{};
    localtime_r(&fireTime, &local);
    const TimeOfDay fire{local.tm_hour, local.tm_min};
    const TimeOfDay begin = TimeOfDay::ofDigits(nRestBegin);
    const TimeOfDay end = TimeOfDay::ofDigits(nRestEnd);
    // TimeOfDay holds whole minutes, so the seconds come off here to land on the end exactly.
    // After the end this is negative.
    const auto untilEnd = end.sinceMidnight() - fire.sinceMidnight() - std::chrono::seconds(local.tm_sec);
    const bool overnight = !end.isLaterThan(begin);

    std::chrono::milliseconds delay = std::chrono::seconds(delaySeconds);
    // With quiet hours from 2200 to 800, a time of 02:30:15 gains 5:29:45 and comes at 08:00:00. A
    // time of 23:00:00 has passed today's end, so it takes the second branch: -15 hours plus a day
    // gives 9 hours. The minute of the beginning itself is not moved.
    if (end.isLaterThan(fire) && (overnight || fire.isLaterThan(begin)))
        delay += untilEnd;
    else if (overnight && fire.isLaterThan(begin))
        delay += untilEnd + std::chrono::days(1);
    return delay.count();
}
