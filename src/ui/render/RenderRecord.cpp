#include "ui/render/RenderRecord.h"

namespace {

uint64_t nextGeneration()
{
    static uint64_t generation = 0;
    return ++generation;
}

/// Replaces `vector[begin, end)` by `with`.
template <class T>
void replaceSpan(std::vector<T>& vector, size_t begin, size_t end, std::span<const T> with)
{
    const size_t old = end - begin;
    const auto at = vector.begin() + static_cast<ptrdiff_t>(begin);
    if (with.size() > old)
        vector.insert(at + static_cast<ptrdiff_t>(old), with.size() - old, T{});
    else
        vector.erase(at + static_cast<ptrdiff_t>(with.size()), at + static_cast<ptrdiff_t>(old));
    std::ranges::copy(with, vector.begin() + static_cast<ptrdiff_t>(begin));
}

template <class T, class Field>
void shiftFrom(std::vector<T>& vector, size_t from, Field T::* field, ptrdiff_t by)
{
    if (by == 0)
        return;
    for (size_t i = from; i < vector.size(); ++i)
        vector[i].*field = static_cast<Field>(static_cast<ptrdiff_t>(vector[i].*field) + by);
}

}  // namespace

void RenderRecord::begin(const Context& context, bool whole, bool ranged)
{
    m_context = context;
    m_generation = nextGeneration();
    m_whole = whole;
    m_replayable = true;
    m_ranged = ranged;
    m_unsealed = 0;
    m_bounds = {};
    m_area = 0;
    m_ops.clear();
    m_primitives.clear();
    m_vertices.clear();
    m_indices.clear();
    m_ranges.clear();
    // Room for a few quads or windows at once: most windows draw no more, and growing by steps would cost an allocation
    // each. A record of children holds no triangles, and it is made for the first time in the frame that shows a new
    // window, with all else that such a frame builds.
    constexpr size_t kQuads = 4;
    if (m_ops.capacity() == 0)
        m_ops.reserve(kQuads);
    if (whole && m_primitives.capacity() == 0) {
        m_primitives.reserve(kQuads);
        m_vertices.reserve(4 * kQuads);
        m_indices.reserve(6 * kQuads);
    }
}

RenderRecord::Op& RenderRecord::addOp(Kind kind)
{
    Op& op = m_ops.emplace_back();
    op.kind = kind;
    op.first = static_cast<uint32_t>(m_primitives.size());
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
    op.sealed = kept && kept->isSealed();
    if (op.sealed)
        m_bounds.include(kept->getBounds());
    else
        ++m_unsealed;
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

void RenderRecord::beginRange(IWindow& window, Point origin, IStyle::STATE state)
{
    const auto at = static_cast<uint32_t>(m_ops.size());
    // The area is counted up from here, and `endRange` takes it off again.
    m_ranges.push_back({&window, at, at, origin, state, -m_area});
}

void RenderRecord::endRange()
{
    Range& range = m_ranges.back();
    range.endOp = static_cast<uint32_t>(m_ops.size());
    range.area += m_area;
}

size_t RenderRecord::primitiveAt(size_t op) const
{
    return op < m_ops.size() ? m_ops[op].first : m_primitives.size();
}

size_t RenderRecord::vertexAt(size_t primitive) const
{
    return primitive < m_primitives.size() ? m_primitives[primitive].firstVertex : m_vertices.size();
}

size_t RenderRecord::indexAt(size_t primitive) const
{
    return primitive < m_primitives.size() ? m_primitives[primitive].firstIndex : m_indices.size();
}

void RenderRecord::splice(size_t index, const RenderRecord& from)
{
    const Range old = m_ranges[index];
    const size_t firstPrimitive = primitiveAt(old.firstOp);
    const size_t endPrimitive = primitiveAt(old.endOp);
    const size_t firstVertex = vertexAt(firstPrimitive);
    const size_t firstIndex = indexAt(firstPrimitive);
    const auto grown = [](size_t added, size_t begin, size_t end) {
        return static_cast<ptrdiff_t>(added) - static_cast<ptrdiff_t>(end - begin);
    };
    const ptrdiff_t vertices = grown(from.m_vertices.size(), firstVertex, vertexAt(endPrimitive));
    const ptrdiff_t indices = grown(from.m_indices.size(), firstIndex, indexAt(endPrimitive));
    const ptrdiff_t primitives = grown(from.m_primitives.size(), firstPrimitive, endPrimitive);
    const ptrdiff_t ops = grown(from.m_ops.size(), old.firstOp, old.endOp);

    for (size_t i = old.firstOp; i < old.endOp; ++i) {
        if (m_ops[i].kind == Kind::WINDOW && !m_ops[i].sealed)
            --m_unsealed;
    }
    m_unsealed += from.m_unsealed;

    replaceSpan<Vertex>(m_vertices, firstVertex, vertexAt(endPrimitive), from.m_vertices);
    replaceSpan<uint16_t>(m_indices, firstIndex, indexAt(endPrimitive), from.m_indices);

    replaceSpan<Primitive>(m_primitives, firstPrimitive, endPrimitive, from.m_primitives);
    const size_t primitivesAfter = firstPrimitive + from.m_primitives.size();
    for (size_t i = firstPrimitive; i < primitivesAfter; ++i) {
        m_primitives[i].firstVertex += static_cast<uint32_t>(firstVertex);
        m_primitives[i].firstIndex += static_cast<uint32_t>(firstIndex);
    }
    shiftFrom(m_primitives, primitivesAfter, &Primitive::firstVertex, vertices);
    shiftFrom(m_primitives, primitivesAfter, &Primitive::firstIndex, indices);

    replaceSpan<Op>(m_ops, old.firstOp, old.endOp, from.m_ops);
    const size_t opsAfter = old.firstOp + from.m_ops.size();
    for (size_t i = old.firstOp; i < opsAfter; ++i)
        m_ops[i].first += static_cast<uint32_t>(firstPrimitive);
    shiftFrom(m_ops, opsAfter, &Op::first, primitives);

    shiftFrom(m_ranges, index + 1, &Range::firstOp, ops);
    shiftFrom(m_ranges, index + 1, &Range::endOp, ops);
    const Range& fresh = from.m_ranges.front();
    Range& range = m_ranges[index];
    range = fresh;
    range.firstOp = old.firstOp;
    range.endOp = static_cast<uint32_t>(opsAfter);
    range.tapeBegin = old.tapeBegin;
    range.tapeEnd = old.tapeEnd;
    range.changed = false;
    m_area += fresh.area - old.area;
    m_bounds.include(from.m_bounds);
}

void RenderRecord::swapContent(RenderRecord& other)
{
    std::swap(m_unsealed, other.m_unsealed);
    std::swap(m_bounds, other.m_bounds);
    std::swap(m_area, other.m_area);
    m_ops.swap(other.m_ops);
    m_primitives.swap(other.m_primitives);
    m_vertices.swap(other.m_vertices);
    m_indices.swap(other.m_indices);
    m_ranges.swap(other.m_ranges);
}
