#pragma once

#include <initializer_list>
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

/// Fills one placeholder after another, each after the value before it, so that a value never fills a placeholder.
inline std::string fillPlaceholders(std::string text, std::initializer_list<std::string_view> values,
                                    std::string_view placeholder = "%s")
{
    size_t at = 0;
    for (const std::string_view value : values) {
        if (at = text.find(placeholder, at); at == std::string::npos)
            break;
        text.replace(at, placeholder.size(), value);
        at += value.size();
    }
    return text;
}

/// The same for numbers: each takes the place of the next "%d".
inline std::string fillIntegers(std::string text, std::initializer_list<int> values)
{
    size_t at = 0;
    for (const int value : values) {
        if (at = text.find("%d", at); at != std::string::npos)
            text.replace(at, 2, std::to_string(value));
    }
    return text;
}
