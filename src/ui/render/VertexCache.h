#pragma once

#include "engine/Texture.h"
#include "ui/render/Coverage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {
class ShaderProgram;
}

/// The triangles of one draw call: one texture, one colour matrix. It keeps its memory from use to use.
class VertexCache {
public:
    /// In scene coordinates: design pixels, y up.
    struct VERTEX_ATTR_tag {
        Point position;
        Point uv;
    };

    /// How the four vertices of a quad make two triangles.
    static constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

    /// Room for 1024 quads, or 256 grids of three by three.
    static constexpr size_t kMaxVertices = 4096;
    static constexpr size_t kMaxIndices = 256 * 54;

    /// Whether an empty cache could hold that many.
    static constexpr bool fits(size_t vertices, size_t indices)
    {
        return vertices <= kMaxVertices && indices <= kMaxIndices;
    }

    /// Readies an empty cache. Its memory is made on first use and is not cleared: what is drawn is only what was added
    /// since `reset`, so each vertex and index is written before it is read.
    void begin(engine::Texture& texture, const Matrix& colorMatrix);
    [[nodiscard]] bool paintsWith(const engine::Texture& texture, const Matrix& colorMatrix) const
    {
        return m_texture == &texture && m_colorMatrix == colorMatrix;
    }
    [[nodiscard]] bool hasRoomFor(size_t vertices, size_t indices) const
    {
        return fits(m_vertexCount + vertices, m_indexCount + indices);
    }
    [[nodiscard]] bool needsColorMatrix() const { return m_colorMatrix != Matrix(1); }
    [[nodiscard]] const Matrix& getColorMatrix() const { return m_colorMatrix; }
    [[nodiscard]] const engine::Texture* getTexture() const { return m_texture.get(); }

    /// `indices` count from the first of `vertices`. There must be room.
    void addVerts(std::span<const VERTEX_ATTR_tag> vertices, std::span<const uint16_t> indices);
    /// How many more quads there is room for.
    [[nodiscard]] size_t getQuadRoom() const
    {
        return std::min((kMaxVertices - m_vertexCount) / 4, (kMaxIndices - m_indexCount) / kQuadIndices.size());
    }
    /// Quads of four vertices each, as `addVerts` with `kQuadIndices` would add them one by one. There must be room.
    void addQuads(std::span<const VERTEX_ATTR_tag> vertices);
    [[nodiscard]] Coverage& coverage() { return m_coverage; }

    /// Draws under the engine's current matrix, blend and scissor.
    void draw(engine::ShaderProgram& program) const;
    void reset();

private:
    engine::Ref<engine::Texture> m_texture;
    Matrix m_colorMatrix{1};
    Coverage m_coverage;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;
    /// Frees what `::operator new` gave, with no vertex made in it.
    struct FreeStorage {
        void operator()(VERTEX_ATTR_tag* vertices) const { ::operator delete(vertices); }
    };
    std::unique_ptr<VERTEX_ATTR_tag[], FreeStorage> m_vertices;
    std::unique_ptr<uint16_t[]> m_indices;
};

inline void VertexCache::addVerts(std::span<const VERTEX_ATTR_tag> vertices, std::span<const uint16_t> indices)
{
    for (const uint16_t index : indices)
        m_indices[m_indexCount++] = static_cast<uint16_t>(m_vertexCount + index);
    std::ranges::copy(vertices, m_vertices.get() + m_vertexCount);
    m_vertexCount += vertices.size();
}

inline void VertexCache::addQuads(std::span<const VERTEX_ATTR_tag> vertices)
{
    for (size_t first = m_vertexCount, end = first + vertices.size(); first < end; first += 4) {
        for (const uint16_t index : kQuadIndices)
            m_indices[m_indexCount++] = static_cast<uint16_t>(first + index);
    }
    std::ranges::copy(vertices, m_vertices.get() + m_vertexCount);
    m_vertexCount += vertices.size();
}
