/*
 * Puts the world, the gateway and the HTTP service together and turns them one `poll` at a time.
 * Input from both sides changes the world, `World::commit` saves the changes, and only then are
 * the answers flushed. `start` opens the world, then listens, then writes the deployment file,
 * which contains the HTTP port that listening has settled.
 */
#include "server/Server.h"

#include "base/AtomicFile.h"
#include "server/DeploymentKeys.h"
#include "server/World.h"
#include "server/net/Gateway.h"
#include "server/net/HttpService.h"

namespace server {

std::unique_ptr<Server> Server::start(const ServerOptions& options, std::string& error)
{
    std::unique_ptr<World> world = World::open(options, error);
    if (!world)
        return nullptr;
    std::unique_ptr<Server> started(new Server(std::move(world)));
    if (!started->listen(error) || !started->writeDeployment(error))
        return nullptr;
    return started;
}

// The gateway and the HTTP service are built on a reference to the world, so `m_world` must stay
// declared above them: it is then made first and destroyed last.
Server::Server(std::unique_ptr<World> world)
    : m_world(std::move(world)),
      m_gateway(std::make_unique<Gateway>(*m_world)),
      m_http(std::make_unique<HttpService>(*m_world, [this] { wake(); }))
{}

Server::~Server() = default;

void Server::poll(std::chrono::milliseconds patience)
{
    m_gateway->hub().poll(patience);
    m_gateway->handleInput();
    m_http->handleInput();
    m_world->tick();
    // After a failed save both flushes are skipped, so no answer is flushed ahead of the changes
    // behind it.
    if (!m_world->commit())
        return;
    m_gateway->flush();
    m_http->flush();
}

void Server::wake()
{
    m_gateway->hub().wake();
}

std::filesystem::path Server::deploymentFile() const
{
    return m_world->options().dataDir / "deployment.json";
}

bool Server::listen(std::string& error)
{
    Endpoints& endpoints = m_world->endpoints();
    if (!m_gateway->listen(error))
        return false;
    const std::optional<uint16_t> port = m_http->listener().listen(endpoints.address, endpoints.httpPort, error);
    // Replaces a requested port of 0 with the real one, from which `httpBase` builds its address.
    endpoints.httpPort = port.value_or(0);
    return port.has_value();
}

bool Server::writeDeployment(std::string& error)
{
    if (m_world->state<DeploymentKeys>().signingKey.empty())
        m_world->edit<DeploymentKeys>() = DeploymentKeys::generate();
    const DeploymentKeys& keys = m_world->state<DeploymentKeys>();
    const std::string base = m_world->endpoints().httpBase();

    Json::Value settings;
    settings["GAME_ID"] = std::to_string(m_world->gameId());
    settings["PUBLIC_KEY"] = keys.signingKey;
    settings["ANDROID_ENCRYPTED_SECRET_KEY"] = keys.storeSecret;
    settings["ANDROID_ENCRYPTED_PAYMENT_KEY"] = keys.storeKey;
    settings["SERVICE_EMAIL_URL"] = "help@lottaroo.example";
    settings["PRIVACY_POLICY_URL"] = base + "/about/privacy_policy.php";
    settings["TERMS_OF_SERVICE_URL"] = base + "/member/agreement.php";
    for (const char* service :
         {"config", "resources", "account", "promotion", "news", "payment", "support", "tracking", "crash"})
        settings["services"][service] = base;

    // The keys are saved before the file gives them out. Otherwise a failed save could leave
    // clients with keys that the next start replaces with new ones.
    if (m_world->commit() && AtomicFile::write(deploymentFile(), settings.toStyledString(), AtomicFile::kOwnerOnlyMode))
        return true;
    error = "cannot write to " + m_world->options().dataDir.string();
    return false;
}

}  // namespace server
