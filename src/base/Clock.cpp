#include "base/Clock.h"

#include <atomic>

namespace {

std::atomic<bool> frozen = false;
std::atomic<int64_t> frozenTimeOfDay = 0;
std::atomic<int64_t> frozenMonotonic = 0;

template <class SystemClock>
Clock::Duration read()
{
    return std::chrono::duration_cast<Clock::Duration>(SystemClock::now().time_since_epoch());
}

}  // namespace

Clock::Duration Clock::now()
{
    return frozen ? Duration(frozenTimeOfDay) : read<std::chrono::system_clock>();
}

int64_t Clock::nowSeconds()
{
    return std::chrono::floor<std::chrono::seconds>(now()).count();
}

int64_t Clock::nowMilliseconds()
{
    return std::chrono::floor<std::chrono::milliseconds>(now()).count();
}

int64_t Clock::nowMicroseconds()
{
    return now().count();
}

Clock::Duration Clock::monotonic()
{
    return frozen ? Duration(frozenMonotonic) : read<std::chrono::steady_clock>();
}

double Clock::monotonicSeconds()
{
    return std::chrono::duration<double>(monotonic()).count();
}

void Clock::freeze(Duration sinceEpoch)
{
    frozenMonotonic = monotonic().count();
    frozenTimeOfDay = sinceEpoch.count();
    frozen = true;
}

void Clock::advance(std::chrono::duration<double> step)
{
    const int64_t microseconds = std::chrono::round<Duration>(step).count();
    frozenTimeOfDay += microseconds;
    frozenMonotonic += microseconds;
}

void Clock::thaw()
{
    frozen = false;
}

bool Clock::isFrozen()
{
    return frozen;
}
