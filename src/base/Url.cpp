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
