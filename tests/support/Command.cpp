/*
 * Reads a shell command's merged output through a pipe; `status` is pclose's wait status, so exit
 * code 1 gives 256.
 */
#include "support/Command.h"

#include <cstdio>

CommandResult runCommand(const std::string& command)
{
    CommandResult result;
    if (std::FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
            result.output += static_cast<char>(c);
        result.status = pclose(pipe);
    }
    return result;
}
