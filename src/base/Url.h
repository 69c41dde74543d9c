#pragma once

#include "base/Format.h"

#include <string>
#include <string_view>

namespace Url {

/// Percent-encodes everything but letters, digits and "-._~".
std::string encode(std::string_view value);

/// Fills a URL template, percent-encoding each value: `Url::format(deployment().GET_USER_INFO_URL, playerId)`.
template <typename... Args>
std::string format(std::string_view urlTemplate, const Args&... values)
{
    return StringUtil::vstrformat(urlTemplate, {FormatArg(values)...}, &encode);
}

/// The URL up to its query or fragment, where passwords and keys travel. This is the form to log.
std::string withoutQuery(std::string_view url);

/// Whether it leads to this machine, which a proxy cannot reach.
bool isLoopback(std::string_view url);

}  // namespace Url
