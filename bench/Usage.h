#pragma once

#include <sys/types.h>

#include <ctime>
#include <string_view>

/// The reading of one of the system's clocks, such as CLOCK_THREAD_CPUTIME_ID.
double millisecondsOn(clockid_t clock);

/// The processor time that all threads of a process have used.
double cpuMillisecondsOf(pid_t process);

/// A line of the process's status, such as "VmHWM".
double megabytesOf(pid_t process, std::string_view field);
