#pragma once

#include "android/crash/CrashReporter.h"
#include "support/LocalServers.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

/// Crashes a copy of the running game, and serves it until it has sent its report and is gone.
inline void crashACopy(LocalServers& servers, const std::filesystem::path& dumps)
{
    const pid_t copy = fork();
    if (copy == 0) {
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        installCrashReporter(dumps);
        std::abort();
    }
    while (waitpid(copy, nullptr, WNOHANG) == 0)
        servers.poll(std::chrono::milliseconds(1));
}
