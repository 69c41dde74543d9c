#include "ui/render/RenderRecord.h"

namespace {

uint64_t nextGeneration()
{
    static uint64_t generation = 0;
    return ++generation;
}

}  // namespace

void RenderRecord::begin(const Context& context, bool whole)
{
    m_context = context;
    m_generation = nextGeneration();
    m_whole = whole;
    m_replayable = true;
    m_sealed = true;
    m_bounds = {};
    m_area = 0;
    m_ops.clear();
    m_primitives.clear();
    m_vertices.clear();
    m_indices.clear();
    // Room for a few quads at once: most windows draw no more, and growing by steps would cost an allocation each.
    if (m_ops.capacity() == 0) {
        constexpr size_t kQuads = 4;
        m_ops.reserve(kQuads);
        m_primitives.reserve(kQuads);
        m_vertices.reserve(4 * kQuads);
        m_indices.reserve(6 * kQuads);
    }
}

RenderRecord::Op& RenderRecord::addOp(Kind kind)
{
    Op& op = m_ops.emplace_back();
    op.kind = kind;
    return op;
}

void RenderRecord::addTriangles(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds)
{
    Op& op = addOp(Kind::TRIANGLES);
    op.texture = &texture;
    op.matrix = colorMatrix;
    op.bounds = bounds;
    op.first = static_cast<uint32_t>(m_primitives.size());
    m_bounds.include(bounds);
}

void RenderRecord::addPrimitive(std::span<const Vertex> vertices, std::span<const uint16_t> indices)
{
    m_primitives.push_back({static_cast<uint32_t>(m_vertices.size()), static_cast<uint32_t>(m_indices.size()),
                            static_cast<uint16_t>(vertices.size()), static_cast<uint16_t>(indices.size())});
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    ++m_ops.back().count;
}

void RenderRecord::addWindow(IWindow& window, Point origin, IStyle::STATE state, const RenderRecord* kept)
{
    Op& op = addOp(Kind::WINDOW);
    op.window = &window;
    op.origin = origin;
    op.state = state;
    if (kept && kept->isReplayable())
        op.generation = kept->getGeneration();
    if (kept && kept->isSealed())
        m_bounds.include(kept->getBounds());
    else
        m_sealed = false;
}

void RenderRecord::addClip(const Rect& rect)
{
    addOp(Kind::PUSH_CLIP).clip = rect;
}

void RenderRecord::addClipEnd()
{
    addOp(Kind::POP_CLIP);
}

void RenderRecord::addTint(Color tint)
{
    addOp(Kind::TINT).tint = tint;
}

void RenderRecord::addColorTransform(const std::optional<Matrix>& transform)
{
    Op& op = addOp(Kind::COLOR_TRANSFORM);
    op.hasMatrix = transform.has_value();
    if (transform)
        op.matrix = *transform;
}
