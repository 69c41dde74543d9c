#pragma once

#include "base/Clock.h"
#include "support/TestHost.h"

inline constexpr double kLongFrameFactor = 6;

/// From now on each frame lasts that many times longer, as on a slow phone, and so does every `runFor` and deadline.
/// A long scenario then costs a fraction.
inline void useLongFrames(TestHost& host)
{
    host.beforeFrame = [next = std::move(host.beforeFrame)] {
        Clock::advance(std::chrono::duration<double>(TestHost::kFrameSeconds * (kLongFrameFactor - 1)));
        next();
    };
}
