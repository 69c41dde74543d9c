#pragma once

#include "server/ServerOptions.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace server {

class Server;

/// The servers on a thread of their own, running for as long as this object lives.
class ServerThread {
public:
    /// Returns once clients can connect. Null, with the reason in `error`, when the servers cannot start.
    [[nodiscard]] static std::unique_ptr<ServerThread> start(const ServerOptions& options, std::string& error);

    explicit ServerThread(std::unique_ptr<Server> server);
    ~ServerThread();

    /// The settings with which a client reaches these servers.
    const std::filesystem::path& deploymentFile() const { return m_deploymentFile; }

private:
    std::unique_ptr<Server> m_server;
    std::filesystem::path m_deploymentFile;
    std::jthread m_thread;
};

}  // namespace server
