/*
 * Gives the bindings small value types for colours, rectangles, vertices and animation frames, and
 * converts between byte and float colours. The `construct` template turns the named constructors
 * below it into braced initializations, so arguments fill the fields in declaration order.
 * Rectangle stores just an origin and a size, and builds a `Rect` for the queries that need
 * geometry.
 */
#pragma once

#include "engine/Node.h"
#include "ui/Geometry.h"

#include <algorithm>
#include <cstdint>

/// The plain values that scripts make and read, where they are not the engine's own.
namespace script {

using engine::Node;
using engine::RefCounted;
using engine::Rgba8;

struct Rgb8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Rgb8&) const = default;
};

inline Color toColor(Rgba8 color)
{
    // The float divisor keeps this from being an integer division, which would give 0 for each
    // channel below 255; 51 becomes 0.2.
    constexpr float kFull = 255;
    return {color.r / kFull, color.g / kFull, color.b / kFull, color.a / kFull};
}

inline Color toColor(Rgb8 color)
{
    return toColor(Rgba8{color.r, color.g, color.b, UINT8_MAX});
}

inline Rgba8 toRgba8(const Color& color)
{
    // Clamping comes first because a product outside 0 to 255 would not fit the byte. Rounding
    // takes 0.5 to 128 (from 127.5) and brings a byte that went through toColor back unchanged.
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// A `Rect` whose origin and size are fields.
struct Rectangle {
    Point origin;
    Size size;

    Rectangle() = default;
    Rectangle(float x, float y, float width, float height) : origin{x, y}, size{width, height} {}

    // Built afresh on each call, so a change to `origin` or `size` shows in the next query.
    Rect rect() const { return makeRect(origin, size); }
    float getMinX() const { return origin.x; }
    float getMidX() const { return rect().center().x; }
    float getMaxX() const { return rect().maxX(); }
    float getMinY() const { return origin.y; }
    float getMidY() const { return rect().center().y; }
    float getMaxY() const { return rect().maxY(); }
    bool containsPoint(Point point) const { return rect().contains(point); }
    bool intersectsRect(const Rectangle& other) const { return rect().intersects(other.rect()); }
    bool operator==(const Rectangle&) const = default;
};

struct Vertex2 {
    float x = 0, y = 0;
};

struct Vertex3 {
    float x = 0, y = 0, z = 0;
};

struct TexCoord {
    float u = 0, v = 0;
};

struct GridSize {
    int32_t x = 0, y = 0;
};

struct BlendFactors {
    uint32_t src = 0, dst = 0;
};

struct PointSprite {
    Vertex2 position;
    Rgba8 color;
    float size = 0;
};

template <class Position, class Tint>
struct TexturedVertex {
    Position position;
    Tint color;
    TexCoord texCoord;
};

template <class Corner>
struct Corners {
    Corner topLeft, topRight, bottomLeft, bottomRight;
};

using Vertex2Rgba8 = TexturedVertex<Vertex2, Rgba8>;
using Vertex2Color = TexturedVertex<Vertex2, Color>;
using Vertex3Rgba8 = TexturedVertex<Vertex3, Rgba8>;
using Quad2 = Corners<Vertex2>;
using Quad3 = Corners<Vertex3>;
using Quad2Rgba8 = Corners<Vertex2Rgba8>;
using Quad2Color = Corners<Vertex2Color>;
using Quad3Rgba8 = Corners<Vertex3Rgba8>;
using TextureQuad = Corners<TexCoord>;

struct AnimationFrame {
    TextureQuad texCoords;
    float delay = 0;
    Size size;
};

enum { TEXT_ALIGN_LEFT, TEXT_ALIGN_CENTER, TEXT_ALIGN_RIGHT };
// Both enumerations count from 0, so TEXT_ALIGN_LEFT equals TEXT_ALIGN_TOP, and a value has a
// meaning only together with its axis.
enum { TEXT_ALIGN_TOP, TEXT_ALIGN_MIDDLE, TEXT_ALIGN_BOTTOM };

/// The free constructor functions.
template <class Value>
inline constexpr auto construct = [](auto... fields) { return Value{fields...}; };

inline constexpr auto point = construct<Point>;
inline constexpr auto size2d = construct<Size>;
// Rectangle has constructors of its own, so this takes x, y, width and height, not an origin and a
// size.
inline constexpr auto rect = construct<Rectangle>;
// Braces refuse a narrowing conversion, so the arguments must already be `uint8_t`; an `int`
// variable would not compile.
inline constexpr auto rgb8 = construct<Rgb8>;
inline constexpr auto rgba8 = construct<Rgba8>;
inline constexpr auto rgba = construct<Color>;

template <class Value>
bool equals(const Value* self, const Value& other)
{
    return *self == other;
}

/// A node has nothing to do at the end of a transition.
inline void endEnterTransition(Node*) {}

}  // namespace script
