/*
 * Drives two time-based services from a clock the tests set by hand, so each expected number is
 * exact. The pong handler is fed messages carrying a send time and the server's time, and must
 * derive delay and server clock from them. The notification manager gets its rules as XML, and
 * what it asks of the platform is read back from the recording host.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "game/modules/mise/HandlerDiagnosis.h"
#include "game/modules/mise/NotificationMgr.h"
#include "protocol/LoginMessages.h"
#include "support/RecordingHost.h"
#include "support/StartOfTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace std::chrono_literals;

namespace {

TEST(HandlerDiagnosisTest, TheServersClockIsTakenOverOnlyWhenItHasDrifted)
{
    Clock::freeze(500s + 300ms);
    HandlerDiagnosis diagnosis;
    EXPECT_EQ(diagnosis.getServerTime(), 0u);
    // Sent at 500.0 s and received at 500.3 s: the round trip is 300 ms, and half of it, 150, is
    // the delay.
    diagnosis.onMsgPong(MsgPong::of(0, 500, 0, 1000));
    EXPECT_EQ(diagnosis.getAverageDelay(), 150);

    Clock::advance(10.5s);
    // Sent at 510.7 s and received at 510.8 s, so the delay is 50 and the average (150 + 50) / 2 =
    // 100. The clock taken over earlier has run on from 1000 to 1010; the message's 1013 is 3 s
    // off and is ignored.
    diagnosis.onMsgPong(MsgPong::of(0, 510, 700'000, 1013));
    EXPECT_EQ(diagnosis.getServerTime(), 1010u);
    EXPECT_EQ(std::pair(diagnosis.getLastDelay(), diagnosis.getAverageDelay()), std::pair(50.0, 100.0));

    // One second more, 4 s off, is enough for the server's value to replace the running one.
    diagnosis.onMsgPong(MsgPong::of(0, 510, 0, 1014));
    EXPECT_EQ(diagnosis.getServerTime(), 1014u);
}

TEST(NotificationMgrTest, ANotificationInTheQuietHoursComesAtTheirEnd)
{
    struct Case {
        int begin;
        int end;
        std::chrono::seconds due;  // After noon, as is the next.
        std::chrono::seconds comes;
    };
    // Time zero is noon, so 11:30:07 later is 23:30:07 and moves to 08:00, 20 h after noon. The
    // range may span midnight. A time equal to its begin, such as 10 h for 2200, is not moved.
    const Case cases[] = {
        {2200, 800, 11h + 30min + 7s, 20h},
        {2200, 800, 18h + 15min, 20h},
        {2200, 800, 24h, 24h},
        {2200, 800, 10h, 10h},
        {100, 600, 15h, 18h},
        {100, 600, 19h, 19h},
        {100, 600, 13h, 13h},
        {100, 600, 12h + 30min, 12h + 30min},
    };
    // The quiet hours are local time, so the zone is pinned before any conversion.
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::freeze(kStartOfTime);
    RecordingHost host;
    NotificationMgr notifications;

    for (const Case& c : cases) {
        ASSERT_TRUE(notifications.fromXml(strformat(R"(<n><baseinfo nRestBegin="%d" nRestEnd="%d"/>
            <activity id="0" bNotify="0"/><activity id="1" bNotify="1" strmsg="Done"/></n>)",
                                                    c.begin, c.end)));
        const auto delay = static_cast<int32_t>(c.due.count());
        notifications.notification(EM_NOTIFYTYPE::GOLD_BAG_FULL, delay);
        notifications.notification(EM_NOTIFYTYPE::GOLD_WORK_ENDED, delay);
        // A cancellation is shifted by the same rule, so its delay equals that of the notification
        // it is to remove.
        notifications.delNotification(EM_NOTIFYTYPE::GOLD_WORK_ENDED, delay);
        EXPECT_EQ(host.pushedNotifications.back().delayMs, c.comes.count() * 1000) << c.begin << ", " << delay;
        EXPECT_EQ(host.deletedNotifications.back().delayMs, c.comes.count() * 1000);
    }
    // One of the two entries has bNotify 0, hence a single push per case.
    EXPECT_EQ(host.pushedNotifications.size(), std::size(cases));
}

TEST(NotificationMgrTest, EntriesAreTheElementsFromTheFirstActivityOn)
{
    RecordingHost host;
    NotificationMgr notifications;
    // The item ahead of the first activity is skipped, while the one behind it counts despite its
    // tag, so "After" is the text pushed.
    ASSERT_TRUE(notifications.fromXml(R"(<n><item id="1" bNotify="1" strmsg="Before"/>
        <activity id="0" bNotify="0"/><item id="1" bNotify="1" strmsg="After"/><activity id="1" strmsg="Last"/></n>)"));
    notifications.notification(EM_NOTIFYTYPE::GOLD_BAG_FULL, 0);
    notifications.notification(EM_NOTIFYTYPE::GOLD_WORK_ENDED, 0);
    ASSERT_EQ(host.pushedNotifications.size(), 1u);
    EXPECT_EQ(host.pushedNotifications[0].text, "After");
}

}  // namespace
