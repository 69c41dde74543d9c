#pragma once

#include <string>

struct CommandResult {
    int status = -1;     ///< 0 for success.
    std::string output;  ///< Standard output and standard error.
};

/// Runs a shell command to its end.
CommandResult runCommand(const std::string& command);
