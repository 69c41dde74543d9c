/*
 * Crashes child processes on purpose and checks what a local HTTP server receives from the crash
 * reporter. The fixture binds the server to a free port and loads a deployment that points there;
 * crashChild() forks, installs the reporter in the child and serves until the child has ended. The
 * handler stores each part of the upload under its name, and the tests then read `names` and
 * `parts`.
 */
#include "android/crash/CrashReporter.h"
#include "android/crash/HTTPUpload.h"
#include "base/AtomicFile.h"
#include "base/Base64.h"
#include "base/LogUtil.h"
#include "base/NullHost.h"
#include "base/StringUtil.h"
#include "support/Command.h"
#include "support/DeploymentFile.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/wait.h>

using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

// Kept out of line so that the backtrace shows it as a frame of its own above crashChild().
[[gnu::noinline]] void writeThroughWildPointer()
{
    volatile uintptr_t address = 16;
    *reinterpret_cast<volatile int*>(address) = 1;
}

[[gnu::noinline]] int overflowTheStack(int depth)
{
    volatile int next = depth + 1;
    // Adding `next` after the call keeps the call from becoming a jump, so each level uses up
    // stack.
    return next > 0 ? overflowTheStack(next) + next : 0;
}

void crashInsideTheLogger()
{
    struct AbortingHost : NullHost {
        // Aborts in the midst of a log call, so a lock that the logger may hold there is never
        // released.
        void log(LogPriority, const std::string&) override { std::abort(); }
    } host;
    Host::install(&host);
    LogUtil::debug("fatal");
}

class CrashReport : public testing::Test {
protected:
    CrashReport()
    {
        m_server.Post(
            "/game-api/dump_log.php", [this](const auto&, auto& response, const httplib::ContentReader& read) {
                // A part's bytes can come in several pieces, so they are appended under the latest
                // name; returning true asks for more.
                read([this](const httplib::MultipartFormData& part) { return names.push_back(part.name), true; },
                     [this](const char* bytes, size_t size) { return parts[names.back()].append(bytes, size), true; });
                response.status = status;
            });
        const std::string base = strformat("http://127.0.0.1:%d", m_server.bind_to_any_port("127.0.0.1"));
        std::string error;
        EXPECT_TRUE(lottaroo::loadDeployment(writeDeploymentFile(host.dataDirectory(), base), error));
        create_directory(dumps);
    }

    /// Runs the action while the server answers.
    void serveDuring(const std::function<void()>& action)
    {
        const std::jthread listener([this] { m_server.listen_after_bind(); });
        // Without this wait a quick action could call stop() before listening begins, and joining
        // the thread would hang.
        while (!m_server.is_running())
            std::this_thread::yield();
        action();
        m_server.stop();
    }

    /// Crashes a child process, and returns the signal that ended it.
    int crashChild(void (*crash)())
    {
        // Forked before the listener thread starts, so the child cannot inherit a lock held by it.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit noCoreFile{};
            setrlimit(RLIMIT_CORE, &noCoreFile);
            std::signal(SIGSEGV, SIG_DFL);  // In place of a sanitizer's.
            installCrashReporter(dumps);
            LogUtil::debug("last words");
            crash();
            // Reached only if the crash did not happen; the child then ends with 0 instead of
            // running on through the tests.
            _exit(0);
        }
        int outcome = 0;
        serveDuring([&] { waitpid(child, &outcome, 0); });
        return WIFSIGNALED(outcome) ? WTERMSIG(outcome) : 0;
    }

    std::string backtraceOfUpload()
    {
        const std::string dump = host.dataDirectory() / "received.dmp";
        EXPECT_TRUE(AtomicFile::write(dump, StringUtil::uncompressData(parts["UpLoadFile"]).value_or("")));
        const std::string program = std::filesystem::read_symlink("/proc/self/exe");
        // `-O` runs its command before the files are loaded, `-o` after, when the two top frames
        // can be printed.
        return runCommand(strformat("lldb --batch --no-lldbinit -O 'settings set target.preload-symbols false' "
                                    "--core '%s' -o 'bt 2' '%s'",
                                    dump, program))
            .output;
    }

    RecordingHost host;
    const std::filesystem::path dumps = host.dataDirectory() / "dumps";
    int status = 200;
    std::vector<std::string> names;
    std::map<std::string, std::string> parts;

private:
    httplib::Server m_server;
};

}  // namespace

TEST_F(CrashReport, UploadsADumpInWhichADebuggerFindsTheCrash)
{
    EXPECT_EQ(crashChild(&writeThroughWildPointer), SIGSEGV);

    EXPECT_THAT(names,
                testing::ElementsAre("DeviceId", "DeviceMode", "DevicePlatform", "GameId", "Param2", "Param3",
                                     "ProName", "SvnVersion", "VersionName", "VornAccount", "UpLoadFile", "end"));
    EXPECT_EQ(parts["ProName"], "QV");
    EXPECT_THAT(parts["Param2"], ContainsRegex("^Total phy:[1-9][0-9]*kb Free phy:"));
    EXPECT_THAT(StringUtil::uncompressData(base64_decode(parts["Param3"])), Optional(HasSubstr("last words\n")));
    EXPECT_TRUE(is_empty(dumps));
    EXPECT_THAT(backtraceOfUpload(), ContainsRegex("SIGSEGV.*#0.*writeThroughWildPointer.*#1.*crashChild"));
}

// The signal handler finds no room on the overflowed stack and needs one of its own.
TEST_F(CrashReport, SurvivesAStackOverflow)
{
    EXPECT_EQ(crashChild([] { overflowTheStack(0); }), SIGSEGV);
    EXPECT_TRUE(StringUtil::uncompressData(parts["UpLoadFile"]));
}

TEST_F(CrashReport, DoesNotWaitForALoggerThatCrashed)
{
    EXPECT_EQ(crashChild(&crashInsideTheLogger), SIGABRT);
    EXPECT_TRUE(StringUtil::uncompressData(parts["UpLoadFile"]));
}

TEST_F(CrashReport, ARefusedUploadFailsAndStillDeletesTheDump)
{
    status = 500;
    ASSERT_TRUE(AtomicFile::write(dumps / "a.dmp", "dump"));
    serveDuring([&] { EXPECT_FALSE(HTTPUpload::ProcessDumpFileUpload(dumps / "a.dmp", false)); });
    EXPECT_EQ(parts["UpLoadFile"], "dump");
    EXPECT_TRUE(is_empty(dumps));

    // The refused upload has removed the file, so a second try fails because it is missing.
    EXPECT_FALSE(HTTPUpload::ProcessDumpFileUpload(dumps / "a.dmp", true));
    EXPECT_TRUE(host.logged("a.dmp] is not exist"));
    // A part's name stands in quotes in a header line, which a quote or a line break would cut
    // open.
    for (const char* name : {"", "a\"b", "a\r\n", "é"})
        EXPECT_FALSE(HTTPUpload::CheckParameters({{name, "value"}})) << name;
}
