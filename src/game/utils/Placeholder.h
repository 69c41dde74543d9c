#pragma once

#include <string>
#include <string_view>

/// Puts `value` in place of the first "%s" and interprets nothing else: for texts that were downloaded or configured.
inline std::string fillPlaceholder(std::string text, std::string_view value)
{
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}
