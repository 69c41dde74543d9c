#pragma once

#include <cstdint>

namespace engine {

/// Components from 0 to 1, not premultiplied; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// The opaque colour 0xRRGGBB.
    static constexpr Color fromRgb(uint32_t rgb)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// A colour as it lies in an image or a vertex.
struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
};

/// How what is drawn meets what is there, as (source factor, destination factor).
enum class Blend : uint8_t {
    Premultiplied,  ///< (ONE, ONE_MINUS_SRC_ALPHA), the default: every texture is premultiplied.
    Additive,       ///< (ONE, ONE)
    Straight,       ///< (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)
};

}  // namespace engine
