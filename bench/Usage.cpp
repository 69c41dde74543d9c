/*
 * Reads the system's clocks and /proc for the benchmarks.
 */
#include "Usage.h"

#include <cstdlib>
#include <fstream>
#include <string>

double millisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double cpuMillisecondsOf(pid_t process)
{
    clockid_t clock{};
    clock_getcpuclockid(process, &clock);
    return millisecondsOn(clock);
}

double megabytesOf(pid_t process, std::string_view field)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // Skips the name and its colon; stod then passes over the blanks and stops at the unit. A
        // VmHWM of 204800 kB gives 200.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    std::abort();
}
