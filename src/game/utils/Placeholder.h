#pragma once

#include <string>
#include <string_view>

/// Puts `value` in place of the first placeholder and interprets nothing else: for texts that were downloaded or
/// configured.
inline std::string fillPlaceholder(std::string text, std::string_view value, std::string_view placeholder = "%s")
{
    if (const size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}
