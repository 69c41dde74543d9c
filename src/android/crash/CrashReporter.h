#pragma once

#include "android/Bridge.h"
#include "android/crash/CrashHandler.h"

/// From now on a crash writes a minidump into the directory, uploads it and deletes it. Only the first call counts.
void installCrashReporter(const std::string& dumpDirectory);

/// What the crash handler calls once it has tried to write the dump.
bool dumpCallback(const MinidumpDescriptor& descriptor, void* context, bool succeeded);

/// Writes "<full version>&<version name>&<game id>" into a ".txt" file beside the dump.
extern "C" LOTTAROO_EXPORT void dumpSvnVersion(const MinidumpDescriptor& descriptor);
