#pragma once

#include "game/utils/MyTimer.h"

#include <cstdint>

/// A countdown over whole seconds that is asked, not ticked. While it is cleared it is over.
class CustomTimer {
public:
    void startup(int32_t seconds) { m_timer.startup(seconds); }
    void clear() { m_timer.clear(); }

    /// Seconds left, rounded up and never below 0.
    int32_t getRemain() const;
    float getRemainFloat() const { return static_cast<float>(m_timer.getRemain()); }
    bool isTimerOver() const { return getRemain() == 0; }

    /// Starts the same duration again, but only when it is over.
    bool restart();

private:
    MyTimer m_timer;
};
