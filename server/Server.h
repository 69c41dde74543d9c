#pragma once

#include "server/ServerOptions.h"

#include <chrono>
#include <memory>
#include <string>

namespace server {

class Gateway;
class HttpService;
class World;

/// The login server, the game server and the HTTP services. Nothing happens but inside `poll`, on the caller's
/// thread; `ServerThread` gives it a thread of its own.
class Server {
public:
    /// Listens, and writes the deployment file. Null, with the reason in `error`, when it cannot.
    [[nodiscard]] static std::unique_ptr<Server> start(const ServerOptions& options, std::string& error);
    ~Server();

    /// Handles what has arrived, waiting up to `patience` for something; then ticks, saves and sends.
    void poll(std::chrono::milliseconds patience = {});
    /// Ends the wait of `poll`. May be called on any thread.
    void wake();

    /// The settings with which a client reaches this server.
    std::filesystem::path deploymentFile() const;
    World& world() { return *m_world; }

private:
    friend class Control;

    explicit Server(std::unique_ptr<World> world);
    bool listen(std::string& error);
    bool writeDeployment(std::string& error);

    std::unique_ptr<World> m_world;
    std::unique_ptr<Gateway> m_gateway;
    std::unique_ptr<HttpService> m_http;
};

}  // namespace server
