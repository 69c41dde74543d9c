#pragma once

#include <cstdint>
#include <cstdlib>

/// The number in an environment variable, with which a test is made longer or given another seed.
inline uint64_t fromEnvironment(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : fallback;
}
