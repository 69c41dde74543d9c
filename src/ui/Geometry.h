#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/MatrixStack.h"

// The UI computes with the engine's value types, but its y points down.

using Point = engine::Vec2;
using Size = engine::Size;
using Rect = engine::Rect;
using Color = engine::Color;
using Matrix = engine::Mat4;

constexpr Rect makeRect(Point origin, Size size)
{
    return {origin.x, origin.y, size.width, size.height};
}

/// From a corner to the centre.
constexpr Point halfOf(Size size)
{
    return {size.width / 2, size.height / 2};
}
