/*
 * Draws a piece over a target rectangle as one indexed triangle list. Each axis is cut separately
 * into places on the screen and matching texture coordinates, and the two sets of cuts are then
 * crossed to give the vertices. Grids are held one per state; rendering picks that of the given
 * state and sets its texture and colour matrix on the shared renderer before it draws.
 */
#include "ui/resources/NineGridStyle.h"

#include "base/Xml.h"
#include "ui/UiSystem.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/UiResMgr.h"

namespace {

/// A stretch of one axis.
struct Span {
    float start;
    float length;
};

/// Where the grid's lines cross one axis: two or four places, on the screen and in the texture.
struct Cuts {
    size_t count;
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// Borders keep their pixel length at both ends, and the middle takes the rest. A target from 100
// with length 200, a 30 pixel piece, min 10 and max 20 give positions 100, 110, 290, 300 and, for
// uv from 0 to 1, 0, 1/3, 2/3, 1.
Cuts cutAxis(Span target, Span uv, float pieceLength, float min, float max)
{
    const float end = target.start + target.length;
    const float uvEnd = uv.start + uv.length;
    // An axis without borders needs only its two ends. The length test also keeps the division
    // below from dividing by zero.
    if (min == max || pieceLength <= 0)
        return {2, {target.start, end}, {uv.start, uvEnd}};
    const float texel = uv.length / pieceLength;
    return {4,
            {target.start, target.start + min, end - (pieceLength - max), end},
            {uv.start, uv.start + min * texel, uv.start + max * texel, uvEnd}};
}

void drawGrid(const Cuts& columns, const Cuts& rows)
{
    // Rows are measured down from the top, but vertices take y upwards from the bottom.
    const float screenHeight = UiSystem::getInstance().getDesignScreenSize().height;
    std::array<UiRenderer::Vertex, 16> vertices;
    // Room for the largest grid: four by four vertices, and nine cells of two triangles with three
    // indices each.
    std::array<uint16_t, 54> indices{};
    size_t vertexCount = 0;
    size_t indexCount = 0;

    for (size_t row = 0; row < rows.count; ++row) {
        for (size_t column = 0; column < columns.count; ++column) {
            const size_t here = vertexCount++;
            vertices[here] = {{columns.position[column], screenHeight - rows.position[row]},
                              {columns.uv[column], rows.uv[row]}};
            // The first row and column only supply vertices; each later vertex closes the cell to
            // its upper left.
            if (row == 0 || column == 0)
                continue;
            // With four columns, vertex 5 has vertex 1 above it and gives the triangles 4, 5, 0
            // and 0, 5, 1.
            const size_t above = here - columns.count;
            for (const size_t corner : {here - 1, here, above - 1, above - 1, here, above})
                indices[indexCount++] = static_cast<uint16_t>(corner);
        }
    }
    UiRenderer::getInstance().drawTriangleList({vertices.data(), vertexCount}, {indices.data(), indexCount});
}

}  // namespace

bool NineGridStyle::fromXml(const TiXmlElement& element)
{
    return IGraphicsStyle::fromXml(element) && readEntries(element, m_grids, readGrid);
}

std::optional<NineGridStyle::NINE_GRID_INFO_tag> NineGridStyle::readGrid(const TiXmlElement* element)
{
    const auto pixels = [element](const char* name) { return static_cast<float>(Xml::getInt(element, name)); };
    const NINE_GRID_INFO_tag grid{UiResMgr::getInstance().findPieceInfo(Xml::getString(element, "piece_id")),
                                  {pixels("min_x"), pixels("min_y")},
                                  {pixels("max_x"), pixels("max_y")}};
    // An unknown name gives the null piece, which has no image, so the pointer needs no test of
    // its own. A grid with borders on just one axis passes.
    if (!grid.piece->getImageInfo() || grid.min == grid.max)
        return std::nullopt;
    return grid;
}

void NineGridStyle::render(Point topLeft, Size size, STATE state) const
{
    const NINE_GRID_INFO_tag& grid = m_grids[static_cast<size_t>(state)];
    UiRenderer& renderer = UiRenderer::getInstance();
    renderer.setTexture(grid.piece->getTexture());
    renderer.setColorMatrix(UiRenderer::toColorMatrixType(grid.effect));
    UiSystem::getInstance().addArea(size.width * size.height);

    // Worked out here and not when the list is read, because a theme may move the piece to another image.
    const Rect uv = grid.piece->getUvRect();
    const Size piece = grid.piece->getSize();
    drawGrid(cutAxis({topLeft.x, size.width}, {uv.x, uv.width}, piece.width, grid.min.x, grid.max.x),
             cutAxis({topLeft.y, size.height}, {uv.y, uv.height}, piece.height, grid.min.y, grid.max.y));
}

Size NineGridStyle::getBestSize() const
{
    return m_grids.front().piece->getSize();
}
