#pragma once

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

struct HttpResponse {
    int status = 200;
    std::string body{};
    std::string contentType = "text/plain";

    [[nodiscard]] static HttpResponse json(const Json::Value& value);
    [[nodiscard]] static HttpResponse notFound() { return {404, "Not found"}; }
    [[nodiscard]] static HttpResponse badRequest() { return {400, "Bad request"}; }
};

}  // namespace server
