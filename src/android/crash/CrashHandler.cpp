#include "android/crash/CrashHandler.h"

#include "android/crash/MinidumpWriter.h"
#include "base/Clock.h"
#include "base/StringUtil.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>

namespace {

constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr size_t kSignalStackBytes = 1024 * 1024;  ///< The callback speaks HTTP and TLS on it.
constexpr unsigned kCallbackSeconds = 30;

struct Installation {
    MinidumpDescriptor descriptor;
    CrashHandler::Callback callback;
    void* context;
    std::array<struct sigaction, kCrashSignals.size()> previous{};
};

Installation* installation = nullptr;  // Never destroyed: a crash may come during exit.
std::atomic<pid_t> crashingThread = 0;

void reportCrash(const siginfo_t& signal, const ucontext_t& context)
{
    // The callback allocates, and the crash may have left the allocator locked.
    std::signal(SIGALRM, SIG_DFL);
    alarm(kCallbackSeconds);
    const bool written = writeMinidump(installation->descriptor.path.c_str(), signal, context);
    installation->callback(installation->descriptor, installation->context, written);
    alarm(0);
}

void onCrashSignal(int number, siginfo_t* signal, void* context)
{
    pid_t first = 0;
    if (crashingThread.compare_exchange_strong(first, gettid()))
        reportCrash(*signal, *static_cast<const ucontext_t*>(context));
    else if (first != gettid())
        sleep(kCallbackSeconds);  // Let the first crash finish its report; it ends the process.

    for (size_t i = 0; i < kCrashSignals.size(); ++i)
        sigaction(kCrashSignals[i], &installation->previous[i], nullptr);

    // A fault comes again by itself when the handler returns. A trap does not, nor a signal that was sent.
    if (signal->si_code <= 0 || number == SIGTRAP)
        raise(number);
}

void provideSignalStack()
{
    stack_t stack{};
    stack.ss_size = kSignalStackBytes;
    stack.ss_sp = mmap(nullptr, stack.ss_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack.ss_sp != MAP_FAILED)
        sigaltstack(&stack, nullptr);
}

}  // namespace

void CrashHandler::install(const std::string& dumpDirectory, Callback callback, void* context)
{
    if (installation)
        return;

    // The name is made now, since nothing may be allocated before the dump is on the disk.
    const std::string name = strformat("%d-%d.dmp", Clock::nowSeconds(), getpid());
    installation = new Installation{{StringUtil::getFileFullPath(dumpDirectory, name)}, callback, context};
    provideSignalStack();

    struct sigaction action{};
    action.sa_sigaction = &onCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (size_t i = 0; i < kCrashSignals.size(); ++i)
        sigaction(kCrashSignals[i], &action, &installation->previous[i]);
}
