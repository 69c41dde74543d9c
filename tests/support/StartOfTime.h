#pragma once

#include <chrono>

/// Where the tests' clock starts: Monday 16 June 2025, noon UTC.
inline constexpr std::chrono::seconds kStartOfTime{1'750'075'200};
