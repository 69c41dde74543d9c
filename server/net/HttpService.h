#pragma once

#include "server/net/HttpListener.h"
#include "server/net/WorkerPool.h"

#include <list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace server {

class World;

/// Answers the listener's calls from the features' routes, unless a test has said otherwise. The slow part of an
/// answer is done on threads of its own, so that it holds up no other player.
class HttpService {
public:
    HttpService(World& world, std::function<void()> onCall);

    HttpListener& listener() { return m_listener; }

    /// Works out the answers to the calls that have come, a few in each round; `flush` sends them.
    void handleInput();
    void flush();

    /// From now on the paths that contain `pathPart` get `response`, or are kept waiting when there is none.
    void setOverride(const std::string& pathPart, std::optional<HttpResponse> response);
    void clearOverride(const std::string& pathPart);
    /// The calls that are kept waiting.
    size_t stalledCount() const;

    /// Told of each request as it comes.
    std::function<void(const HttpRequest&)> onRequest;

private:
    struct Waiting {
        HttpCall call;
        bool stalled = false;  ///< When it was last looked at; a call left for a later round is not.
    };

    std::optional<HttpResponse> respond(const HttpCall& call);
    void finishElsewhere(HttpCall call, HttpSlowPart work);

    World& m_world;
    std::function<void()> m_wake;
    HttpListener m_listener;
    std::map<std::string, std::optional<HttpResponse>> m_overrides;
    std::list<Waiting> m_waiting;
    std::vector<std::pair<HttpCallId, HttpResponse>> m_answered;
    WorkerPool m_slowWork;  ///< Last, so that it ends before what its work reaches.
};

}  // namespace server
