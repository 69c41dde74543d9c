#pragma once

#include "base/Clock.h"

#include <cstdint>

/// Keeps a screen that is opened again and again from asking the server the same question each time.
class QueryThrottle {
public:
    static constexpr int64_t kQuietMilliseconds = 10000;

    /// Whether the query may go out now. If so, the quiet time starts again.
    [[nodiscard]] bool admit()
    {
        if (millisecondsSinceLast() <= kQuietMilliseconds)
            return false;
        m_lastQuery = Clock::nowMilliseconds();
        return true;
    }

    [[nodiscard]] int64_t millisecondsSinceLast() const { return Clock::nowMilliseconds() - m_lastQuery; }

private:
    int64_t m_lastQuery = 0;
};
