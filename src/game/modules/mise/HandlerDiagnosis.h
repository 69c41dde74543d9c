#pragma once

#include "game/net/IMsgHandler.h"

#include <cstdint>
#include <optional>

struct MsgPong;

/// Raised on HandlerDiagnosis after every pong.
struct HandlerDiagnosisEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(SYN_SERVER_TIME);
};

/// Pings the game server, which measures the delay of the line and keeps an estimate of the server's clock.
class HandlerDiagnosis : public IMsgHandler {
public:
    static HandlerDiagnosis& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    void startPing();
    void stopPing();

    bool isTimeSynchronized() const { return m_synchronization.has_value(); }
    /// Seconds since the epoch; 0 before the first pong.
    uint32_t getServerTime() const;
    /// One way, in milliseconds.
    double getLastDelay() const { return m_lastDelay; }
    double getAverageDelay() const { return m_averageDelay; }

    void onMsgPong(const MsgPong& pong);

private:
    struct Synchronization {
        uint32_t serverTime;
        double localTime;  ///< Monotonic seconds.
    };

    void onTimer();
    double estimateServerTime() const;

    int32_t m_timerId = 0;
    double m_lastDelay = 0;
    double m_averageDelay = 0;
    std::optional<Synchronization> m_synchronization;
};
