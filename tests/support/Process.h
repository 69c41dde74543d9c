#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

/// A program that runs beside the test, and outlives neither this object nor the test's process.
class Process {
public:
    /// `arguments` begins with the program. All that it prints goes to `outputFile`.
    Process(std::vector<std::string> arguments, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { stop(); }

    pid_t id() const { return m_id; }
    std::string output() const;

    /// Asks it to end, and waits for that. True when it ended with success.
    bool stop();

private:
    std::filesystem::path m_outputFile;
    pid_t m_id = 0;
};
