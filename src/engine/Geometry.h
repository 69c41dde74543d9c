#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

constexpr float toRadians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

/// A point or an offset.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// (x, y) is the corner with the least coordinates, whichever way y points.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    /// Rectangles that only touch count as intersecting.
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// This transform followed by `next`.
    constexpr Affine then(const Affine& next) const
    {
        const Vec2 shift = next.apply({tx, ty});
        return {next.a * a + next.c * b,
                next.b * a + next.d * b,
                next.a * c + next.c * d,
                next.b * c + next.d * d,
                shift.x,
                shift.y};
    }

    /// Nothing when the transform flattens the plane.
    constexpr std::optional<Affine> inverse() const
    {
        const float det = a * d - b * c;
        if (det == 0)
            return std::nullopt;
        return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace engine
