#include "server/ServerThread.h"

#include "server/Server.h"

namespace server {
namespace {

/// Short enough for the features' tick to keep its pace.
constexpr std::chrono::milliseconds kPatience{25};

}  // namespace

std::unique_ptr<ServerThread> ServerThread::start(const ServerOptions& options, std::string& error)
{
    std::unique_ptr<Server> started = Server::start(options, error);
    return started ? std::make_unique<ServerThread>(std::move(started)) : nullptr;
}

ServerThread::ServerThread(std::unique_ptr<Server> server)
    : m_server(std::move(server)),
      m_deploymentFile(m_server->deploymentFile()),
      m_thread([this](const std::stop_token& stop) {
          while (!stop.stop_requested())
              m_server->poll(kPatience);
          m_server->poll();  // A client in this process has just said good-bye.
      })
{}

ServerThread::~ServerThread()
{
    m_thread.request_stop();
    m_server->wake();
}

}  // namespace server
