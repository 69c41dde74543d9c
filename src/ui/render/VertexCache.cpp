#include "ui/render/VertexCache.h"

#include "engine/Graphics.h"

void VertexCache::begin(engine::Texture& texture, const Matrix& colorMatrix)
{
    if (!m_vertices) {
        // Not as a vector: that would zero all 92 KB, which costs a screen's first frame and is written before use.
        m_vertices.reset(static_cast<VERTEX_ATTR_tag*>(::operator new(kMaxVertices * sizeof(VERTEX_ATTR_tag))));
        m_indices = std::make_unique_for_overwrite<uint16_t[]>(kMaxIndices);
    }
    m_texture = &texture;
    m_colorMatrix = colorMatrix;
}

void VertexCache::draw(engine::ShaderProgram& program) const
{
    if (needsColorMatrix())
        program.setUniform("u_colorMatrix", m_colorMatrix);
    engine::Graphics::getInstance().drawTriangles(
        {program, m_texture.get()},
        {{engine::kPositionSlot, 2, &m_vertices[0].position, sizeof(VERTEX_ATTR_tag)},
         {engine::kTexCoordSlot, 2, &m_vertices[0].uv, sizeof(VERTEX_ATTR_tag)}},
        {m_indices.get(), m_indexCount});
}

void VertexCache::reset()
{
    m_texture.reset();
    m_coverage = {};
    m_vertexCount = 0;
    m_indexCount = 0;
}
