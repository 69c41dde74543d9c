#include "desktop/ConsoleHost.h"

#include <algorithm>
#include <cstdio>

namespace desktop {

void ConsoleHost::log(LogPriority priority, const std::string& line)
{
    if (priority == LogPriority::Debug && !m_verbose)
        return;

    // Lines carry outside text, which must not steer the terminal.
    std::string printable = line;
    std::ranges::replace_if(printable, [](uint8_t byte) { return byte < ' '; }, ' ');
    std::fprintf(stderr, "%s%s\n", priority == LogPriority::Error ? "error: " : "", printable.c_str());
}

}  // namespace desktop
