/*
 * Writes error lines and message boxes to the standard error stream and drops log lines of any
 * other priority.
 */
#include "base/NullHost.h"

#include <cstdio>

void NullHost::log(LogPriority priority, const std::string& line)
{
    if (priority == LogPriority::Error)
        std::fprintf(stderr, "%s\n", line.c_str());
}

void NullHost::showMessageBox(const std::string& title, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}
