#pragma once

#include <cstdint>

/// How often the calling thread has called `operator new`. The benchmark program replaces it in order to count.
int64_t allocationCount();
