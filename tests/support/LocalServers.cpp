#include "support/LocalServers.h"

#include "support/Abandon.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

LocalServers::LocalServers()
{
    options = {.contentDir = contentDirectory(), .dataDir = m_directory.path(), .veteran = true, .seed = 1};
}

LocalServers::~LocalServers()
{
    stop();
}

server::Control& LocalServers::control()
{
    running();
    return *m_control;
}

void LocalServers::poll(std::chrono::milliseconds patience)
{
    running().poll(patience);
}

std::filesystem::path LocalServers::deploymentFile()
{
    return running().deploymentFile();
}

void LocalServers::stop()
{
    if (!m_server)
        return;
    for (const std::string& reason : m_control->takeDrops())
        ADD_FAILURE() << "the server dropped a client: " << reason;
    m_control.reset();
    m_server.reset();
}

server::Server& LocalServers::running()
{
    if (!m_server) {
        std::string error;
        m_server = server::Server::start(options, error);
        if (!m_server)
            abandonTest(error);
        m_control = std::make_unique<server::Control>(*m_server);
    }
    return *m_server;
}
