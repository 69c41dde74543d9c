#pragma once

// Under callgrind, only the frames' own work is counted, and each frame is a dump of its own (scripts/instructions).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS
#endif
