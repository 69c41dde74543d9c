#pragma once

#include <functional>
#include <map>
#include <string>

namespace Json {
class Value;
}

namespace server {

struct HttpRequest {
    std::string path;
    /// The query's values and the parts of a posted form, decoded.
    std::map<std::string, std::string> values;

    /// Empty when the request has no such value.
    [[nodiscard]] std::string value(const std::string& name) const;
};

struct HttpResponse;

/// Work too slow for the server's one thread. It runs on another thread, where it may touch nothing but what it holds;
/// what it returns makes the answer, back on the server's thread.
using HttpSlowPart = std::function<std::function<HttpResponse()>()>;

struct HttpResponse {
    int status = 200;
    std::string body{};
    std::string contentType = "text/plain";
    /// Set on a response that is no answer yet, but the work that leads to it.
    HttpSlowPart slowPart{};

    /// What a route returns to have `work` done before it answers.
    [[nodiscard]] static HttpResponse later(HttpSlowPart work) { return {.slowPart = std::move(work)}; }

    [[nodiscard]] static HttpResponse json(const Json::Value& value);
    [[nodiscard]] static HttpResponse notFound() { return {404, "Not found"}; }
    [[nodiscard]] static HttpResponse badRequest() { return {400, "Bad request"}; }
};

}  // namespace server
