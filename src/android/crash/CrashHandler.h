#pragma once

#include <string>

/// Names the file of a crash dump.
struct MinidumpDescriptor {
    std::string path;
};

/// Catches the signals of a crash, writes a minidump, calls back, and then lets the signal take the course that it
/// would have taken.
namespace CrashHandler {

/// Runs on the crashing thread, in a process that may be in any state. One that hangs is ended by an alarm.
using Callback = bool (*)(const MinidumpDescriptor& descriptor, void* context, bool succeeded);

/// Only the first call counts. The calling thread gets a stack for the handler, so its overflow is caught too.
void install(const std::string& dumpDirectory, Callback callback, void* context);

}  // namespace CrashHandler
