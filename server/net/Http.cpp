/*
 * Looks request values up without adding absent names to the map, and prints JSON into a ready 200
 * answer.
 */
#include "server/net/Http.h"

#include "server/store/JsonText.h"

namespace server {

std::string HttpRequest::value(const std::string& name) const
{
    const auto found = values.find(name);
    return found != values.end() ? found->second : std::string();
}

HttpResponse HttpResponse::json(const Json::Value& value)
{
    return {200, printJson(value), "application/json"};
}

}  // namespace server
