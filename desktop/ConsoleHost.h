#pragma once

#include "base/NullHost.h"

namespace desktop {

/// Writes the log to the terminal. It is the host of the program's own code and of the servers in its process, which
/// have a logger apart from the library's.
class ConsoleHost : public NullHost {
public:
    /// Debug lines are printed only when `verbose`.
    explicit ConsoleHost(bool verbose) : m_verbose(verbose) {}

    void log(LogPriority priority, const std::string& line) override;

private:
    bool m_verbose;
};

}  // namespace desktop
