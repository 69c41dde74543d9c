#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

enum class TextAlign : uint8_t { Left, Center, Right };

/// How a text is set. Its box is always as tall as its lines, and a line feed always starts a new one.
struct TextStyle {
    std::string font{};  ///< A font that is not shipped gives way to the default one.
    float size = 12;     ///< Pixels to the em.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0;  ///< Above 0 the box is this wide and lines wrap in it; else it fits the longest line.

    auto operator<=>(const TextStyle&) const = default;
};

}  // namespace engine
