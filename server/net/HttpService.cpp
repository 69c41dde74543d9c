#include "server/net/HttpService.h"

#include "server/World.h"

namespace server {

HttpService::HttpService(World& world, std::function<void()> onCall) : m_world(world), m_listener(std::move(onCall)) {}

void HttpService::handleInput()
{
    for (HttpCall& call : m_listener.takeCalls()) {
        if (onRequest)
            onRequest(call.request);
        m_waiting.push_back(std::move(call));
    }
    for (auto call = m_waiting.begin(); call != m_waiting.end();) {
        if (std::optional<HttpResponse> response = respond(call->request)) {
            m_answered.emplace_back(call->id, std::move(*response));
            call = m_waiting.erase(call);
        } else {
            ++call;
        }
    }
    m_listener.closeOverdue();
}

void HttpService::flush()
{
    for (const auto& [id, response] : std::exchange(m_answered, {}))
        m_listener.answer(id, response);
}

void HttpService::setOverride(const std::string& pathPart, std::optional<HttpResponse> response)
{
    m_overrides[pathPart] = std::move(response);
}

void HttpService::clearOverride(const std::string& pathPart)
{
    m_overrides.erase(pathPart);
}

std::optional<HttpResponse> HttpService::respond(const HttpRequest& request)
{
    for (const auto& [pathPart, response] : m_overrides) {
        if (request.path.find(pathPart) != std::string::npos)
            return response;
    }
    return m_world.dispatch(request);
}

}  // namespace server
