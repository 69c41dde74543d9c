#pragma once

#include <csignal>
#include <ucontext.h>

/// Writes a minidump of the calling thread's crash: the system, the signal, the thread's registers and stack, and the
/// loaded modules. It allocates nothing and takes no lock, so a signal handler may call it; not two at once.
[[nodiscard]] bool writeMinidump(const char* path, const siginfo_t& signal, const ucontext_t& context);
