#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Nothing, with the reason in `error`, when the text is not JSON. Comments are allowed.
[[nodiscard]] std::optional<Json::Value> parseJson(std::string_view text, std::string& error);

/// The value on one line.
[[nodiscard]] std::string printJson(const Json::Value& value);

}  // namespace server
