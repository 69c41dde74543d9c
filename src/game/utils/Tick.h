#pragma once

#include "base/Clock.h"

#include <chrono>

/// A stopwatch that runs from its construction. It follows the time of day, which goes on while the device sleeps.
class Tick {
public:
    void reset() { m_start = Clock::now(); }

    /// To the whole millisecond.
    double getPassedSeconds() const
    {
        using namespace std::chrono;
        return duration<double>(duration_cast<milliseconds>(Clock::now() - m_start)).count();
    }

private:
    Clock::Duration m_start = Clock::now();
};
