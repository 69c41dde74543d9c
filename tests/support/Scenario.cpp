/*
 * Drives the whole game against the local servers, frame by frame on a frozen clock. The host is
 * made at first use and calls settle() before each frame, which lets pending transfers finish in
 * real time while game time stands still. Earlier runs happen in forked children, which leave
 * behind what they wrote to disk. finish() takes everything down and may be called twice.
 */
#include "support/Scenario.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/TextureCache.h"
#include "game/loader/LoaderMgr.h"
#include "game/net/MsgMgr_Impl_Android.h"
#include "server/features/Guide.h"
#include "support/StartOfTime.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

/// In real time, for a transfer on loopback to end. Only a hang takes that long.
constexpr auto kSettleLimit = 60s;
/// Longer than any earlier run, so that time does not go back between runs.
constexpr auto kTimeBetweenRuns = 1h;
constexpr double kLaunchSeconds = 30;
constexpr size_t kLogLinesInFailure = 15;

std::string tailOf(const std::vector<std::string>& log)
{
    std::string tail = "The log ends:";
    // Taking the smaller number keeps the unsigned subtraction from wrapping: 40 lines start at
    // 25, and 4 lines start at 0.
    for (size_t line = log.size() - std::min(log.size(), kLogLinesInFailure); line < log.size(); ++line)
        tail += "\n  " + log[line];
    return tail;
}

}  // namespace

Scenario::Scenario()
{
    Clock::freeze(kStartOfTime);
    hostOptions.dataDirectory = m_device.path();
}

Scenario::~Scenario()
{
    finish();
}

TestHost& Scenario::host()
{
    // hostOptions is read here once, so a test has to change it before anything uses the host.
    if (!m_host) {
        m_host = std::make_unique<TestHost>(hostOptions);
        m_host->beforeFrame = [this] { settle(); };
    }
    return *m_host;
}

void Scenario::launch()
{
    static bool launched = false;
    // The flag belongs to the process. A forked run sets its own copy, so the parent can still
    // launch afterwards, but no earlier run can launch once the parent has.
    if (std::exchange(launched, true))
        abandonTest("The game starts once in a process: run scenarios through ctest, or one by --gtest_filter.");
    // Set before the game starts, so that it holds from the first login on.
    server().feature<server::Guide>().setOffered(false);
    if (!host().launch(servers.deploymentFile()))
        abandonTest("The game did not start. " + tailOf(host().logLines()));
}

void Scenario::startInLobby(Caller caller)
{
    launch();
    player.waitForScene(SCENE_IDS::LOBBY, kLaunchSeconds, caller);
}

void Scenario::inEarlierRun(const std::function<void()>& steps, Caller caller)
{
    // Otherwise the child would inherit unwritten output and print it a second time.
    std::fflush(nullptr);
    const pid_t run = fork();
    if (run == 0) {
        try {
            steps();
        } catch (const testing::AssertionException&) {  // Reported already.
        }
        // The child leaves through _exit, which runs no destructors, so it finishes by hand.
        // Failures reported while finishing still count in killRun().
        finish();
        killRun();
    }
    int status = 0;
    const bool ended = waitpid(run, &status, 0) == run;
    // Steps may end their run with SIGKILL to play a sudden death; that passes, while any other
    // signal or a nonzero exit code fails.
    const bool killedOnPurpose = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!ended || (status != 0 && !killedOnPurpose))
        abandonTest("The earlier run failed.", caller);
    Clock::advance(kTimeBetweenRuns);
}

void Scenario::killRun()
{
    std::fflush(nullptr);
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Scenario::waitFor(const std::string& what, const std::function<bool()>& condition, double seconds, Caller caller)
{
    // The condition is tested before the time, so one that already holds passes even with 0
    // seconds. Time is counted in frames run, not by a clock.
    for (double waited = 0; !condition(); waited += TestHost::kFrameSeconds) {
        if (waited >= seconds)
            abandonTest(strformat("Waited %g s in vain for %s.\n%s\n%s", seconds, what, screen::describe(),
                                  tailOf(host().logLines())),
                        caller);
        host().frame();
    }
}

void Scenario::skipTime(double seconds)
{
    // No frame runs during the jump; the next one sees all of it at once.
    Clock::advance(std::chrono::duration<double>(seconds));
}

void Scenario::letMessagesArrive()
{
    runFor(IMsgMgr::kDispatchInterval + 2 * TestHost::kFrameSeconds);
}

void Scenario::push(const IMsg& message)
{
    server().push(message);
    letMessagesArrive();
}

void Scenario::screenshot(const std::string& name)
{
    if (std::getenv("LOTTAROO_SCREENSHOTS"))
        host().saveScreenshot(name);
}

// Between two frames, everything that is on its way arrives: no time passes on the network.
void Scenario::settle()
{
    // Measured on the real clock, because the frozen one would never reach the limit.
    const auto limit = std::chrono::steady_clock::now() + kSettleLimit;
    servers.poll();
    while (isWaitingForOtherThreads()) {
        if (std::chrono::steady_clock::now() > limit)
            abandonTest("A transfer hangs. " + tailOf(host().logLines()));
        // Waits up to a millisecond for traffic, so the loop does not spin while other threads
        // work.
        servers.poll(1ms);
    }
    engine::TextureCache::getInstance().finishLoading();
}

bool Scenario::isWaitingForOtherThreads()
{
    const size_t transfers =
        static_cast<size_t>(LoaderMgr::getInstance().getRunningCount()) + host().runningPhoneRequests();
    // Requests that the server stalls are left out, since they would not end by waiting: with 2
    // stalled, 3 transfers keep settle() waiting and 2 do not.
    return transfers > server().stalledRequestCount() ||
           static_cast<MsgMgr_Impl_Android&>(IMsgMgr::getInstance()).isBusy();
}

// The servers stop first: the game would otherwise wait for answers that nobody polls for.
void Scenario::finish()
{
    servers.stop();
    m_host.reset();
}
