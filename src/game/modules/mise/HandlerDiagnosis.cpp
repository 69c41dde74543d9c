/*
 * Sends the local wall clock to the server on a repeating timer and works out the delay and the
 * server's time from each pong. The estimate is the last accepted server time plus the monotonic
 * time since then, so setting the local clock does not shift it.
 */
#include "game/modules/mise/HandlerDiagnosis.h"

#include "base/Clock.h"
#include "base/LogUtil.h"
#include "game/utils/TimerDispatcher.h"
#include "protocol/LoginMessages.h"

#include <cmath>

namespace {

constexpr float kPingSeconds = 5;
constexpr double kToleratedDriftSeconds = 3;
constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

}  // namespace

HandlerDiagnosis& HandlerDiagnosis::getInstance()
{
    static HandlerDiagnosis instance;
    return instance;
}

bool HandlerDiagnosis::initialize()
{
    subscribeMessage(this, &HandlerDiagnosis::onMsgPong);
    return true;
}

bool HandlerDiagnosis::reset()
{
    stopPing();
    m_lastDelay = m_averageDelay = 0;
    m_synchronization.reset();
    return true;
}

void HandlerDiagnosis::startPing()
{
    // An id of 0 means that no timer runs, so a second start keeps the existing one. stopPing puts
    // the 0 back.
    if (m_timerId == 0)
        m_timerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, &HandlerDiagnosis::onTimer, kPingSeconds,
                                                                         TimerDispatcher::kForever);
    LogUtil::debug("start HandlerDiagnosis timer");
}

void HandlerDiagnosis::stopPing()
{
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_timerId, 0));
}

uint32_t HandlerDiagnosis::getServerTime() const
{
    return isTimeSynchronized() ? static_cast<uint32_t>(static_cast<int64_t>(estimateServerTime())) : 0;
}

double HandlerDiagnosis::estimateServerTime() const
{
    return m_synchronization->serverTime + (Clock::monotonicSeconds() - m_synchronization->localTime);
}

void HandlerDiagnosis::onTimer()
{
    const int64_t now = Clock::nowMicroseconds();
    sendMessage(MsgPing::of(0, now / kMicrosecondsPerSecond, now % kMicrosecondsPerSecond));
}

void HandlerDiagnosis::onMsgPong(const MsgPong& pong)
{
    const auto sent = std::chrono::seconds(pong.sentSeconds) + std::chrono::microseconds(pong.sentMicroseconds);
    // The pong returns the time of sending, so the difference is the round trip: 80 ms there and
    // back counts as 40.
    m_lastDelay = std::chrono::duration<double, std::milli>(Clock::now() - sent).count() / 2;
    // The newest value weighs half: 40 and then 60 give 50. This must precede the synchronization
    // below, which would make the first pong look like a later one and halve its value.
    m_averageDelay = isTimeSynchronized() ? (m_averageDelay + m_lastDelay) / 2 : m_lastDelay;
    // Small differences are left alone so that the clock does not jump with every pong. At an
    // estimate of 1000, a pong of 1002 changes nothing and one of 1004 sets a new base.
    if (!isTimeSynchronized() || std::abs(estimateServerTime() - pong.serverTime) > kToleratedDriftSeconds)
        m_synchronization = {pong.serverTime, Clock::monotonicSeconds()};
    dispatchEvent(HandlerDiagnosisEvent(HandlerDiagnosisEvent::SYN_SERVER_TIME));
}
