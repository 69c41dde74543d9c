#include "ui/render/VertexCache.h"

#include "engine/Graphics.h"

void VertexCache::begin(engine::Texture& texture, const Matrix& colorMatrix)
{
    m_vertices.resize(kMaxVertices);
    m_indices.resize(kMaxIndices);
    m_texture = &texture;
    m_colorMatrix = colorMatrix;
}

void VertexCache::draw(engine::ShaderProgram& program) const
{
    if (needsColorMatrix())
        program.setUniform("u_colorMatrix", m_colorMatrix);
    engine::Graphics::getInstance().drawTriangles(
        {program, m_texture.get()},
        {{engine::kPositionSlot, 2, &m_vertices.front().position, sizeof(VERTEX_ATTR_tag)},
         {engine::kTexCoordSlot, 2, &m_vertices.front().uv, sizeof(VERTEX_ATTR_tag)}},
        {m_indices.data(), m_indexCount});
}

void VertexCache::reset()
{
    m_texture.reset();
    m_coverage = {};
    m_vertexCount = 0;
    m_indexCount = 0;
}
