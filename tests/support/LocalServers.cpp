/*
 * Starts the servers lazily and treats them and their control as a pair: running() makes both,
 * stop() destroys both. The other calls go through running(), so whichever comes first reads the
 * options, and later changes to them count only from the next start.
 */
#include "support/LocalServers.h"

#include "server/store/JsonText.h"
#include "support/Abandon.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace {

server::ServerOptions quietened(server::ServerOptions options)
{
    std::string error;
    // An empty patch is read as an empty object, which the steps below can fill.
    std::optional<Json::Value> patch = server::parseJson(options.rulesPatch.empty() ? "{}" : options.rulesPatch, error);
    if (!patch)
        abandonTest(error);
    for (const auto& [section, list] :
         {std::pair("notices", "texts"), {"notices", "activities"}, {"webServices", "bulletins"}}) {
        // Fills in an empty list only where the patch has none, so a test that names its own
        // notices keeps them.
        if (!(*patch)[section].isMember(list))
            (*patch)[section][list] = Json::arrayValue;
    }
    if (!(*patch)["webServices"].isMember("promotion"))
        (*patch)["webServices"]["promotion"]["id"] = "";
    options.rulesPatch = patch->toStyledString();
    return options;
}

}  // namespace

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
    // Called for its effect: it creates m_control if the servers are not up yet.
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
    // The drops are read while the control still exists, and the control, made from the server,
    // goes before it.
    for (const std::string& reason : m_control->takeDrops())
        ADD_FAILURE() << "the server dropped a client: " << reason;
    m_control.reset();
    m_server.reset();
}

server::Server& LocalServers::running()
{
    if (!m_server) {
        std::string error;
        m_server = server::Server::start(quiet ? quietened(options) : options, error);
        if (!m_server)
            abandonTest(error);
        m_control = std::make_unique<server::Control>(*m_server);
    }
    return *m_server;
}
