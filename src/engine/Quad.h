#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <span>

namespace engine {

class Texture;

/// A texel's colour is multiplied by `color`, and `offset` is added to it, both before premultiplying.
struct QuadVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    Color offset = kTransparent;
};

/// What sprites, glyphs and particles are drawn as.
struct Quad {
    QuadVertex bottomLeft;
    QuadVertex bottomRight;
    QuadVertex topLeft;
    QuadVertex topRight;

    /// Shows the part `uv` of a texture upright in `rect` (y up).
    static Quad make(const Rect& rect, const Rect& uv, const Color& color, const Color& offset = kTransparent);

    void transform(const Affine& affine);
};

/// Draws the quads in one call under the current model-view and scissor, and leaves the default blend behind.
void drawQuads(std::span<const Quad> quads, Texture& texture, Blend blend);

}  // namespace engine
