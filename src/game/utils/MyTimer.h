#pragma once

#include "game/utils/Tick.h"

/// A countdown over fractions of a second that is asked, not ticked. While it is cleared it is not over.
class MyTimer {
public:
    void startup(double seconds);
    void clear() { m_duration = 0; }

    /// Seconds left, never below 0.
    double getRemain() const;
    bool isTimeOver() const { return m_duration > 0 && getRemain() <= 0; }

    /// Starts the same duration again, but only when it is over.
    bool toNextTime();

private:
    double m_duration = 0;
    Tick m_sinceStart;
};
