#pragma once

#include "server/Control.h"
#include "server/Server.h"
#include "support/TemporaryDirectory.h"

#include <memory>

/// The real servers in the test's own process, with a fixed seed and a data directory of their own. They move only
/// when they are polled. A client that they drop for sending nonsense fails the test, unless the test has taken the
/// reason with `Control::takeDrops`.
class LocalServers {
public:
    LocalServers();
    ~LocalServers();

    /// Read when the servers start, which is at their first use. New accounts are veterans.
    server::ServerOptions options;
    /// No notice, activity, advertisement or promotion, but for those that the options' patch names.
    bool quiet = true;

    server::Control& control();
    void poll(std::chrono::milliseconds patience = {});
    std::filesystem::path deploymentFile();

    /// The next use starts them again, with the players that they saved.
    void stop();

private:
    server::Server& running();

    TemporaryDirectory m_directory;
    std::unique_ptr<server::Server> m_server;
    std::unique_ptr<server::Control> m_control;
};
