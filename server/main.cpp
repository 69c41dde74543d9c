/*
 * Starts the servers and keeps the process alive until SIGINT or SIGTERM arrives. The options
 * begin with defaults, take what the command line gives and go to the start call, which fills the
 * error text on failure. The main thread then only waits for a signal, and returning from there
 * destroys the servers.
 */
#include "server/ServerThread.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

std::filesystem::path contentBesideProgram()
{
    std::error_code ignored;
    // A link to /opt/x/bin/server loses two levels and gives /opt/x/content. If the link cannot be
    // read, the path is empty and the result is the relative "content".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

/// Blocks the signals that end the program, for the threads started later too, so that `sigwait` gets them.
sigset_t holdStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv)
{
    server::ServerOptions options{.contentDir = contentBesideProgram(), .dataDir = "lottaroo-server-data"};
    server::Endpoints& endpoints = options.endpoints;

    CLI::App app("Lottaroo's login server, game server and HTTP services.");
    app.add_option("--data-dir", options.dataDir, "Where the players and the deployment file are kept")
        ->capture_default_str();
    app.add_option("--content-dir", options.contentDir, "The built content")->check(CLI::ExistingDirectory);
    app.add_option("--rules", options.rulesFile, "Another rules file than the content's")->check(CLI::ExistingFile);
    app.add_option("--address", endpoints.address, "The IPv4 address at which clients reach this machine")
        ->check(CLI::ValidIPV4)
        ->capture_default_str();
    app.add_option("--http-port", endpoints.httpPort, "By default any free port");
    app.add_option("--login-port", endpoints.loginPort, "By default any free port");
    app.add_option("--game-port", endpoints.gamePort, "By default any free port");
    app.add_option("--seed", options.seed, "Makes deals, draws and spins repeatable");
    app.add_flag("--veteran", options.veteran, "A new account starts with everything unlocked and the guide done");
    // Returns from here on bad arguments or a request for help, before anything has started.
    CLI11_PARSE(app, argc, argv);

    // Has to come before the servers start: a thread inherits its creator's mask, and one with
    // SIGTERM open would let it end the process at once.
    const sigset_t stopSignals = holdStopSignals();
    std::string error;
    const auto servers = server::ServerThread::start(options, error);
    if (!servers) {
        std::cerr << "lottaroo-server: " << error << '\n';
        return 1;
    }
    std::cout << "Serving. Join with: lottaroo --deployment " << servers->deploymentFile().string() << '\n'
              << std::flush;
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
