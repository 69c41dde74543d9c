/*
 * Runs a program with fork and exec, its output and errors going to one file, and ends it with
 * SIGTERM.
 */
#include "support/Process.h"

#include "base/FileUtil.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

Process::Process(std::vector<std::string> arguments, std::filesystem::path outputFile)
    : m_outputFile(std::move(outputFile))
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // execvp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    const int file = open(m_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    m_id = fork();
    if (m_id == 0) {
        // Has the kernel send SIGTERM to the child when its parent dies, even if no destructor
        // runs.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copies made by dup2 stay open across exec, while the original descriptor closes by
        // O_CLOEXEC.
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execvp(argv[0], argv.data());
        // Reached only if exec fails. _exit keeps the child from running the test's exit handlers
        // and flushing its copied buffers.
        _exit(EXIT_FAILURE);
    }
    close(file);
}

std::string Process::output() const
{
    return FileUtil::readDiskFile(m_outputFile).value_or("");
}

bool Process::stop()
{
    // Clearing the id first makes a second stop(), such as the destructor's, do nothing but return
    // false.
    const pid_t id = std::exchange(m_id, 0);
    int status = 0;
    // The status is 0 only for a normal exit with code 0, so a program that SIGTERM kills outright
    // gives false. The check on id matters because kill() with 0 or a negative id signals whole
    // groups of processes.
    return id > 0 && kill(id, SIGTERM) == 0 && waitpid(id, &status, 0) == id && status == 0;
}
