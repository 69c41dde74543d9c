/*
 * Builds textured quads and sends them to Graphics as indexed triangles. drawQuads() passes
 * pointers into the caller's quads rather than copying them, splits long runs into batches, and
 * takes the indices from a list shared by all calls.
 */
#include "engine/Quad.h"

#include "engine/Graphics.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr size_t kCorners = 4;
// Indices have 16 bits, so a batch holds 16384 quads, whose last corner is 65535.
constexpr size_t kMaxQuadsPerDraw = 65536 / kCorners;
constexpr std::array<size_t, 6> kTriangleCorners{0, 1, 2, 2, 1, 3};

// The vertex stride steps from one quad straight into the next, which works only without padding
// between them.
static_assert(sizeof(Quad) == kCorners * sizeof(QuadVertex));

// The list only grows, and every batch uses a prefix of it. Quad 1 adds 4, 5, 6, 6, 5, 7.
std::span<const uint16_t> indicesFor(size_t quadCount)
{
    static std::vector<uint16_t> indices;
    for (size_t quad = indices.size() / kTriangleCorners.size(); quad < quadCount; ++quad) {
        for (const size_t corner : kTriangleCorners)
            indices.push_back(static_cast<uint16_t>(quad * kCorners + corner));
    }
    return std::span(indices).first(quadCount * kTriangleCorners.size());
}

}  // namespace

Quad Quad::make(const Rect& rect, const Rect& uv, const Color& color, const Color& offset)
{
    // The bottom corners take the larger v, since v runs down the image while y runs up.
    return {
        .bottomLeft = {{rect.x, rect.y}, {uv.x, uv.maxY()}, color, offset},
        .bottomRight = {{rect.maxX(), rect.y}, {uv.maxX(), uv.maxY()}, color, offset},
        .topLeft = {{rect.x, rect.maxY()}, {uv.x, uv.y}, color, offset},
        .topRight = {{rect.maxX(), rect.maxY()}, {uv.maxX(), uv.y}, color, offset},
    };
}

void Quad::transform(const Affine& affine)
{
    for (QuadVertex* vertex : {&bottomLeft, &bottomRight, &topLeft, &topRight})
        vertex->position = affine.apply(vertex->position);
}

void drawQuads(std::span<const Quad> quads, Texture& texture, Blend blend)
{
    Graphics& graphics = Graphics::getInstance();
    graphics.setBlend(blend);
    while (!quads.empty()) {
        const size_t count = std::min(quads.size(), kMaxQuadsPerDraw);
        const QuadVertex& first = quads.front().bottomLeft;
        graphics.drawTriangles({graphics.builtInProgram(BuiltInProgram::Sprite), &texture},
                               {{kPositionSlot, 2, &first.position, sizeof first},
                                {kTexCoordSlot, 2, &first.uv, sizeof first},
                                {kColorSlot, 4, &first.color, sizeof first},
                                {kColorOffsetSlot, 4, &first.offset, sizeof first}},
                               indicesFor(count));
        quads = quads.subspan(count);
    }
    graphics.setBlend(Blend::Premultiplied);
}

}  // namespace engine
