#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/Md5.h"
#include "desktop/DesktopHost.h"
#include "desktop/Window.h"
#include "server/ServerThread.h"

#include <csignal>
#include <cstdlib>
#include <future>

// Present only in a build with the leak checker.
extern "C" [[gnu::weak]] void __lsan_do_leak_check();

// SDL loses a buffer of that library's on a machine with no message bus.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

namespace {

using namespace desktop;

constexpr size_t kDeviceIdBytes = 16;

/// The build puts the content beside the folder of the programs.
std::filesystem::path findContent()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

/// The device id is the guest account, so it is made once and kept.
std::optional<std::string> loadDeviceId(const std::filesystem::path& dataDirectory)
{
    FileUtil::makeDirectories(dataDirectory);
    const auto secret = loadOrCreateSecret(dataDirectory / "device.id", kDeviceIdBytes);
    return secret ? std::optional(Md5::of(*secret)) : std::nullopt;
}

int fail(const std::string& reason)
{
    LogUtil::error("%s", reason);
    return EXIT_FAILURE;
}

int play(Options options)
{
    const std::filesystem::path content = findContent();
    const auto deviceId = loadDeviceId(options.dataDirectory);
    if (!deviceId)
        return fail("cannot write in " + options.dataDirectory.string());

    // The built-in servers start beside the window, whose GL driver takes longer to load.
    std::string serverError;
    std::future<std::unique_ptr<server::ServerThread>> startingServers;
    if (options.deploymentFile.empty()) {
        const server::ServerOptions serverOptions{
            .contentDir = content, .dataDir = options.dataDirectory / "server", .veteran = options.veteran};
        startingServers = std::async(std::launch::async, [serverOptions, &serverError] {
            return server::ServerThread::start(serverOptions, serverError);
        });
    }
    std::string error;
    const auto window = Window::open({options.width, options.height}, options.fullscreen, error);

    std::unique_ptr<server::ServerThread> servers;
    if (startingServers.valid()) {
        servers = startingServers.get();
        if (!servers)
            return fail(serverError);
        options.deploymentFile = servers->deploymentFile();
    }
    if (!window)
        return fail(error);
    if (!lottaroo::loadDeployment(options.deploymentFile, error))
        return fail(error);
    const bool started = DesktopHost(options, content / "assets", *deviceId, *window).run();

    // Closing the window unloads the GL driver, and what that still holds would then count as leaked.
    if (__lsan_do_leak_check)
        __lsan_do_leak_check();
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto parsed = parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const auto& options = std::get<Options>(parsed);

    // As on a phone, a write to a closed socket is an error to handle, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);

    ConsoleHost console(options.verbose);
    Host::install(&console);
    const int status = play(options);
    Host::install(nullptr);
    SDL_Quit();
    return status;
}
