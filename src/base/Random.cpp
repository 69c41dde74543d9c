/*
 * Derives each kind of number from next(), which advances the single 64-bit state. An empty range
 * returns early and leaves the sequence where it was.
 */
#include "base/Random.h"

Random& Random::shared()
{
    static Random random;
    return random;
}

uint64_t Random::next()
{
    // SplitMix64: every seed is a good one, 0 included.
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

size_t Random::index(size_t count)
{
    return count == 0 ? 0 : static_cast<size_t>(next() % count);
}

int32_t Random::between(int32_t low, int32_t high)
{
    if (high <= low)
        return low;
    // Widened first, since the full int32_t range holds 2^32 values; -3 to 3 gives 7.
    const auto count = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int32_t>(low + static_cast<int64_t>(next() % count));
}

double Random::unit()
{
    // The top 53 bits fill a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

float Random::uniform(float from, float to)
{
    return from + static_cast<float>(unit()) * (to - from);
}
