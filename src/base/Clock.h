#pragma once

#include <chrono>
#include <cstdint>

/// The one source of the time. It follows the system's clocks until a test freezes it; from then on it moves only
/// when it is told to. Every operation may be called on any thread.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// The time of day, since the Unix epoch. It jumps when the user sets the device's clock.
    static Duration now();
    static int64_t nowSeconds();
    static int64_t nowMilliseconds();
    static int64_t nowMicroseconds();

    /// A time that never goes back, from an arbitrary start: for measuring intervals.
    static Duration monotonic();
    static double monotonicSeconds();

    /// Stops the clock at the given time of day. Called again, it moves only the time of day.
    static void freeze(Duration sinceEpoch);
    /// Moves a frozen clock forward.
    static void advance(std::chrono::duration<double> step);
    /// Follows the system's clocks again.
    static void thaw();
    static bool isFrozen();
};
