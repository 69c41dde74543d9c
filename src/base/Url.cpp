/*
 * Encodes values for a URL and picks URLs apart by searching for their delimiters, without
 * checking that they are well formed.
 */
#include "base/Url.h"

namespace {

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string Url::encode(std::string_view value)
{
    std::string encoded;
    for (const char c : value) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += strformat("%%%02X", c);
    }
    return encoded;
}

std::string Url::withoutQuery(std::string_view url)
{
    return std::string(url.substr(0, url.find_first_of("?#")));
}

bool Url::isLoopback(std::string_view url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return false;
    url.remove_prefix(scheme + 3);
    const std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    const std::string_view host = authority.substr(0, authority.find(':'));
    // What stands before an '@' is user information, not the host: "localhost:1@other" leads to
    // other, though the text before the colon reads localhost.
    return (host == "127.0.0.1" || host == "localhost") && authority.find('@') == std::string_view::npos;
}
