#include "server/Control.h"

#include "server/Server.h"
#include "server/net/Gateway.h"
#include "server/net/HttpService.h"

namespace server {

Control::Control(Server& server) : m_server(server)
{
    m_server.m_gateway->onFrame = [this](Gateway::Direction direction, const std::vector<uint8_t>& bytes) {
        m_frames.push_back({direction == Gateway::Direction::FromClient, decodeFrame(bytes).id, bytes});
    };
    m_server.m_gateway->onDrop = [this](const std::string& reason) { m_drops.push_back(reason); };
    m_server.m_http->onRequest = [this](const HttpRequest& request) { m_requests.push_back(request); };
}

Control::~Control()
{
    m_server.m_gateway->onFrame = nullptr;
    m_server.m_gateway->onDrop = nullptr;
    m_server.m_http->onRequest = nullptr;
}

World& Control::world() const
{
    return m_server.world();
}

Player& Control::player() const
{
    const std::vector<Player*> online = world().onlinePlayers();
    return *(online.empty() ? world().players() : online).back();
}

void Control::push(const IMsg& message)
{
    pushBytes(encodeFrame(message));
}

void Control::pushBytes(const std::vector<uint8_t>& bytes)
{
    for (Player* online : world().onlinePlayers())
        online->m_session->append(bytes);
}

void Control::answerNext(uint16_t requestId, const std::vector<uint8_t>& bytes)
{
    m_server.m_gateway->answerNext(requestId, bytes);
}

void Control::cut()
{
    m_server.m_gateway->cutAll();
}

void Control::stall(bool stalled)
{
    m_server.m_gateway->setStalled(stalled);
}

bool Control::isStalled() const
{
    return m_server.m_gateway->isStalled();
}

void Control::goDown()
{
    m_server.m_gateway->hub().stopListening();
    cut();
}

bool Control::comeBack()
{
    std::string error;
    return m_server.m_gateway->listen(error);
}

size_t Control::connectionCount() const
{
    return m_server.m_gateway->connectionCount();
}

void Control::answerUrl(const std::string& pathPart, int status, const std::string& body)
{
    m_server.m_http->setOverride(pathPart, HttpResponse{status, body});
}

void Control::stallUrl(const std::string& pathPart)
{
    m_server.m_http->setOverride(pathPart, std::nullopt);
}

void Control::restoreUrl(const std::string& pathPart)
{
    m_server.m_http->clearOverride(pathPart);
}

size_t Control::stalledRequestCount() const
{
    return m_server.m_http->stalledCount();
}

std::vector<HttpRequest> Control::requests(const std::string& pathPart) const
{
    std::vector<HttpRequest> found;
    std::ranges::copy_if(m_requests, std::back_inserter(found),
                         [&](const HttpRequest& request) { return request.path.find(pathPart) != std::string::npos; });
    return found;
}

void Control::forgetTraffic()
{
    m_frames.clear();
    m_requests.clear();
}

std::vector<uint16_t> Control::ids(bool fromClient) const
{
    std::vector<uint16_t> found;
    for (const Frame& frame : m_frames) {
        if (frame.fromClient == fromClient)
            found.push_back(frame.id);
    }
    return found;
}

}  // namespace server
