#include "server/net/HttpService.h"

#include "server/World.h"

namespace server {
namespace {

/// Slow work is rare: these are enough to keep a sign-in from waiting long behind others.
constexpr size_t kSlowWorkThreads = 2;
/// Beyond these, a client that loops sign-ins would make every other sign-in wait behind all of its own.
constexpr size_t kMaxWaitingSlowWork = 16;

HttpResponse busy()
{
    return {503, "The server is busy"};
}

}  // namespace

HttpService::HttpService(World& world, std::function<void()> onCall)
    : m_world(world), m_listener(std::move(onCall)), m_slowWork(kSlowWorkThreads, kMaxWaitingSlowWork)
{}

void HttpService::handleInput()
{
    for (HttpCall& call : m_listener.takeCalls()) {
        if (onRequest && !call.resume)
            onRequest(call.request);
        m_waiting.push_back(std::move(call));
    }
    for (auto call = m_waiting.begin(); call != m_waiting.end();) {
        std::optional<HttpResponse> response = respond(*call);
        if (!response) {
            ++call;
            continue;
        }
        if (response->slowPart)
            finishElsewhere(std::move(*call), std::move(response->slowPart));
        else
            m_answered.emplace_back(call->id, std::move(*response));
        call = m_waiting.erase(call);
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

std::optional<HttpResponse> HttpService::respond(const HttpCall& call)
{
    if (call.resume)
        return call.resume();
    for (const auto& [pathPart, response] : m_overrides) {
        if (call.request.path.find(pathPart) != std::string::npos)
            return response;
    }
    return m_world.dispatch(call.request);
}

void HttpService::finishElsewhere(HttpCall call, HttpSlowPart work)
{
    const HttpCallId id = call.id;
    const bool taken = m_slowWork.post([this, call = std::move(call), work = std::move(work)]() mutable {
        call.resume = work();
        m_listener.requeue(std::move(call));
    });
    if (!taken)
        m_answered.emplace_back(id, busy());
}

}  // namespace server
