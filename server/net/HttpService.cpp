#include "server/net/HttpService.h"

#include "server/World.h"

namespace server {

HttpService::HttpService(World& world, std::function<void()> onCall) : m_world(world), m_listener(std::move(onCall)) {}

HttpService::~HttpService()
{
    for (HttpCall& call : m_waiting)
        call.answer.set_value(HttpListener::unavailable());
    for (auto& [call, response] : m_answered)
        call.answer.set_value(HttpListener::unavailable());
}

void HttpService::handleInput()
{
    for (HttpCall& call : m_listener.takeCalls()) {
        if (onRequest)
            onRequest(call.request);
        m_waiting.push_back(std::move(call));
    }
    for (auto call = m_waiting.begin(); call != m_waiting.end();) {
        if (std::optional<HttpResponse> response = respond(call->request)) {
            m_answered.emplace_back(std::move(*call), std::move(*response));
            call = m_waiting.erase(call);
        } else {
            ++call;
        }
    }
}

void HttpService::flush()
{
    for (auto& [call, response] : std::exchange(m_answered, {}))
        call.answer.set_value(std::move(response));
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
