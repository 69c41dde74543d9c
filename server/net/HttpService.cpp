#include "server/net/HttpService.h"

#include "server/World.h"

#include <algorithm>

namespace server {
namespace {

/// Slow work is rare: these are enough to keep a sign-in from waiting long behind others.
constexpr size_t kSlowWorkThreads = 2;
/// Beyond these, a client that loops sign-ins would make every other sign-in wait behind all of its own.
constexpr size_t kMaxWaitingSlowWork = 16;

/// Answers made in one round of the server. A file of a megabyte takes a millisecond or two to read and copy, so a
/// client with many connections would otherwise hold up every player's round for as long as it likes.
constexpr size_t kAnswersPerRound = 16;

HttpResponse busy()
{
    return {503, "The server is busy"};
}

}  // namespace

HttpService::HttpService(World& world, std::function<void()> onCall)
    : m_world(world), m_wake(onCall), m_listener(std::move(onCall)), m_slowWork(kSlowWorkThreads, kMaxWaitingSlowWork)
{}

void HttpService::handleInput()
{
    for (HttpCall& call : m_listener.takeCalls()) {
        if (onRequest && !call.resume)
            onRequest(call.request);
        m_waiting.push_back({std::move(call)});
    }
    size_t answers = 0;
    for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();) {
        if (answers == kAnswersPerRound) {
            m_wake();  // The rest are for the next round, which must not wait for anything else to come.
            break;
        }
        std::optional<HttpResponse> response = respond(waiting->call);
        waiting->stalled = !response;
        if (waiting->stalled) {
            ++waiting;
            continue;
        }
        if (response->slowPart)
            finishElsewhere(std::move(waiting->call), std::move(response->slowPart));
        else
            m_answered.emplace_back(waiting->call.id, std::move(*response));
        waiting = m_waiting.erase(waiting);
        ++answers;
    }
    m_listener.closeOverdue();
}

size_t HttpService::stalledCount() const
{
    return static_cast<size_t>(std::ranges::count(m_waiting, true, &Waiting::stalled));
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
