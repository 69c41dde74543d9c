#pragma once

#include <cstdint>
#include <map>
#include <string>

/// The ids of the activities in config/notify.xml.
enum class EM_NOTIFYTYPE : int32_t { GOLD_BAG_FULL = 0, GOLD_WORK_ENDED = 1 };

/// Schedules the device's own notifications. One that would come in the quiet hours comes at their end.
class NotificationMgr {
public:
    static NotificationMgr& getInstance();

    /// False when the configuration cannot be read; every request then does nothing.
    bool initialize();
    void terminate() { m_messages.clear(); }
    /// Takes the configuration from a text.
    bool fromXml(const std::string& text);

    void notification(EM_NOTIFYTYPE type, int32_t delaySeconds) const;
    void delNotification(EM_NOTIFYTYPE type, int32_t delaySeconds) const;

    /// Whether the first time of day is strictly the later one.
    static bool timeLarge(int32_t hour1, int32_t minute1, int32_t hour2, int32_t minute2);

private:
    struct MSG {
        std::string text;
        std::string title;
    };

    int64_t delayPastQuietHoursMs(int32_t delaySeconds) const;

    int32_t nMaxNotify = 0;
    int32_t nRestBegin = 0;  ///< Local time as hours * 100 + minutes, as is the end.
    int32_t nRestEnd = 0;
    std::map<EM_NOTIFYTYPE, MSG> m_messages;
};
