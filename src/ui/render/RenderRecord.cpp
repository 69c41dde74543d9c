#include "ui/render/RenderRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace {

uint64_t nextGeneration()
{
    static uint64_t generation = 0;
    return ++generation;
}

/// Every op lies at a multiple of this, as its pointers need.
constexpr size_t kAlignment = 8;
/// What a record takes when it first keeps anything: a quad of triangles and more, or a few windows. Growing by small
/// steps would cost an allocation each.
constexpr size_t kFirstRoom = 256;
// Every op is a multiple of this long, and none is shorter than the head that all have: any room left between ops
// holds an op that says how long it is.
static_assert(sizeof(RenderRecord::Op) == kAlignment);
// A colour matrix that an op keeps whole is read where it lies, after the op.
static_assert(alignof(Matrix) <= kAlignment && sizeof(RenderRecord::TrianglesOp) % alignof(Matrix) == 0);

constexpr size_t aligned(size_t size)
{
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

/// How many floats of a colour matrix an op keeps: none of the identity, and the diagonal of one that is zero
/// elsewhere, so that it comes back bit for bit.
uint8_t keptFloatsOf(const Matrix& matrix)
{
    // Which bits of each float the identity has set, and which floats lie on the diagonal: each float is told with
    // no branch, as every op made asks this.
    constexpr auto kOne = std::bit_cast<uint32_t>(1.0f);
    constexpr std::array<uint32_t, 16> kIdentity{kOne, 0, 0, 0, 0, kOne, 0, 0, 0, 0, kOne, 0, 0, 0, 0, kOne};
    constexpr std::array<uint32_t, 16> kOnDiagonal{~0u, 0, 0, 0, 0, ~0u, 0, 0, 0, 0, ~0u, 0, 0, 0, 0, ~0u};
    std::array<uint32_t, 16> bits{};
    std::memcpy(bits.data(), &matrix, sizeof(Matrix));
    uint32_t diagonal = 0;
    uint32_t elsewhere = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
        const uint32_t differs = bits[i] ^ kIdentity[i];
        diagonal |= differs & kOnDiagonal[i];
        elsewhere |= differs & ~kOnDiagonal[i];
    }
    if (elsewhere != 0)
        return 16;
    return diagonal == 0 ? 0 : RenderRecord::TrianglesOp::kDiagonal;
}

bool isQuad(std::span<const RenderRecord::Vertex> vertices, std::span<const uint16_t> indices)
{
    return vertices.size() == 4 && std::ranges::equal(indices, VertexCache::kQuadIndices);
}

}  // namespace

void RenderRecord::begin(const Context& context, bool whole, bool ranged)
{
    m_context = context;
    m_generation = nextGeneration();
    m_revision = m_generation;
    m_whole = whole;
    m_replayable = true;
    m_ranged = ranged;
    m_unsealed = 0;
    m_afresh = 0;
    m_opCount = 0;
    m_windowCount = 0;
    m_lastTriangles = kNoOp;
    m_bounds = {};
    m_area = 0;
    m_size = 0;
    m_ranges.clear();
}

void RenderRecord::grow(size_t size)
{
    m_capacity = static_cast<uint32_t>(std::max({kFirstRoom, 2 * size_t{m_capacity}, m_size + size}));
    auto bytes = std::make_unique_for_overwrite<std::byte[]>(m_capacity);
    if (m_size > 0)
        std::memcpy(bytes.get(), m_bytes.get(), m_size);
    m_bytes = std::move(bytes);
}

template <class T>
void RenderRecord::addOp(T op, Kind kind)
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % kAlignment == 0 && alignof(T) <= kAlignment);
    op.kind = kind;
    op.size = sizeof(T);
    m_lastTriangles = kind == Kind::TRIANGLES ? getEnd() : kNoOp;
    put(&op, sizeof(T));
    ++m_opCount;
}

void RenderRecord::addTriangles(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds)
{
    TrianglesOp op;
    op.flag = true;  // Quads, until a list of triangles comes.
    op.texture = &texture;
    op.bounds = bounds;
    op.matrixFloats = keptFloatsOf(colorMatrix);
    m_bounds.include(bounds);
    addOp(op, Kind::TRIANGLES);
    if (op.matrixFloats == 0)
        return;
    opAt<TrianglesOp>(m_lastTriangles).size += op.matrixFloats * sizeof(float);
    if (op.matrixFloats == TrianglesOp::kDiagonal) {
        const std::array<float, TrianglesOp::kDiagonal> diagonal{colorMatrix[0][0], colorMatrix[1][1],
                                                                 colorMatrix[2][2], colorMatrix[3][3]};
        put(diagonal.data(), sizeof(diagonal));
    } else {
        put(&colorMatrix, sizeof(Matrix));
    }
}

void RenderRecord::addPrimitive(std::span<const Vertex> vertices, std::span<const uint16_t> indices)
{
    const bool quad = isQuad(vertices, indices);
    if (const auto& last = opAt<TrianglesOp>(m_lastTriangles); last.vertexCount > 0 && !(quad && last.holdsQuads())) {
        // `last` moves with the bytes.
        const Bounds bounds = last.bounds;
        Matrix scratch;
        const Matrix matrix = last.getMatrix(scratch);
        addTriangles(*last.texture, matrix, bounds);
    }
    const size_t vertexBytes = vertices.size_bytes();
    const size_t indexBytes = quad ? 0 : indices.size_bytes();
    const size_t padding = aligned(vertexBytes + indexBytes) - vertexBytes - indexBytes;
    auto& op = opAt<TrianglesOp>(m_lastTriangles);
    op.vertexCount += static_cast<uint32_t>(vertices.size());
    op.size += static_cast<uint32_t>(vertexBytes + indexBytes + padding);
    if (!quad) {
        op.flag = false;
        op.indexCount = static_cast<uint32_t>(indices.size());
    }
    // `op` is gone once the bytes move.
    put(vertices.data(), vertexBytes);
    if (!quad) {
        put(indices.data(), indexBytes);
        constexpr std::array<std::byte, kAlignment> kZeros{};
        if (padding > 0)
            put(kZeros.data(), padding);
    }
}

void RenderRecord::addWindow(IWindow& window, Point origin, IStyle::STATE state, const RenderRecord* kept, bool steady)
{
    WindowOp op;
    op.window = &window;
    op.origin = origin;
    op.state = static_cast<uint8_t>(state);
    if (kept && kept->isReplayable())
        op.generation = kept->getGeneration();
    op.flag = kept && kept->isSealed();
    op.matrixFloats = steady ? 1 : 0;
    if (op.isSealed())
        m_bounds.include(kept->getBounds());
    else
        ++m_unsealed;
    if (!op.isSteady())
        ++m_afresh;
    ++m_windowCount;
    addOp(op, Kind::WINDOW);
}

void RenderRecord::updateWindow(uint32_t position, const RenderRecord* kept, bool steady)
{
    m_revision = nextGeneration();
    auto& op = opAt<WindowOp>(position);
    op.generation = kept && kept->isReplayable() ? kept->getGeneration() : 0;
    const bool sealed = kept && kept->isSealed();
    if (sealed != op.isSealed()) {
        op.flag = sealed;
        m_unsealed = sealed ? m_unsealed - 1 : m_unsealed + 1;
    }
    if (steady != op.isSteady()) {
        op.matrixFloats = steady ? 1 : 0;
        m_afresh = steady ? m_afresh - 1 : m_afresh + 1;
    }
    if (sealed)
        m_bounds.include(kept->getBounds());
}

void RenderRecord::addNodes(IWindow& window, Point origin, uint32_t layer)
{
    NodesOp op;
    op.window = &window;
    op.origin = origin;
    op.state = static_cast<uint8_t>(layer);
    ++m_unsealed;
    addOp(op, Kind::NODES);
}

void RenderRecord::addClip(const Rect& rect)
{
    ClipOp op;
    op.clip = rect;
    addOp(op, Kind::PUSH_CLIP);
}

void RenderRecord::addClipEnd()
{
    addOp(Op{}, Kind::POP_CLIP);
}

void RenderRecord::addTint(Color tint)
{
    TintOp op;
    op.tint = tint;
    addOp(op, Kind::TINT);
}

void RenderRecord::addColorTransform(const std::optional<Matrix>& transform)
{
    ColorTransformOp op;
    op.flag = transform.has_value();
    if (transform)
        op.matrix = *transform;
    addOp(op, Kind::COLOR_TRANSFORM);
}

void RenderRecord::addOps(const RenderRecord& from, uint32_t first, uint32_t end)
{
    if (first == end)
        return;
    put(from.m_bytes.get() + first, end - first);
    m_lastTriangles = kNoOp;
    if (first == 0 && end == from.m_size) {
        // With no windows in it, only the nodes that it draws leave it unsealed.
        m_opCount += from.m_opCount;
        m_unsealed += from.m_unsealed;
        m_bounds.include(from.m_bounds);
        return;
    }
    for (const Op& op : from.getOps(first, end)) {
        ++m_opCount;
        if (op.kind == Kind::TRIANGLES)
            m_bounds.include(static_cast<const TrianglesOp&>(op).bounds);
        else if (op.kind == Kind::NODES)
            ++m_unsealed;
    }
}

void RenderRecord::beginRange(IWindow& window, Point origin, IStyle::STATE state)
{
    const uint32_t at = getEnd();
    // The area is counted up from here, and `endRange` takes it off again.
    m_ranges.push_back({&window, at, at, origin, state, -m_area});
}

void RenderRecord::endRange()
{
    Range& range = m_ranges.back();
    range.endOp = getEnd();
    range.area += m_area;
    for (const Op& op : getOps(range.firstOp, range.endOp)) {
        if (op.kind == Kind::WINDOW || op.kind == Kind::NODES || op.kind == Kind::PUSH_CLIP ||
            op.kind == Kind::POP_CLIP) {
            range.plain = false;
            continue;
        }
        if (op.kind != Kind::TRIANGLES)
            continue;
        const auto& triangles = static_cast<const TrianglesOp&>(op);
        if (triangles.vertexCount == 0)
            continue;
        ++range.runs;
        range.vertexCount += triangles.vertexCount;
        range.batchIndexCount += static_cast<uint32_t>(triangles.getBatchIndexCount());
        range.bounds.include(triangles.bounds);
    }
}

void RenderRecord::splice(size_t index, const RenderRecord& from)
{
    m_revision = nextGeneration();
    const Range old = m_ranges[index];
    for (const Op& op : getOps(old.firstOp, old.endOp)) {
        --m_opCount;
        if (op.kind == Kind::NODES)
            --m_unsealed;
        if (op.kind != Kind::WINDOW)
            continue;
        --m_windowCount;
        if (!static_cast<const WindowOp&>(op).isSealed())
            --m_unsealed;
        if (!static_cast<const WindowOp&>(op).isSteady())
            --m_afresh;
    }
    m_opCount += from.m_opCount;
    m_windowCount += from.m_windowCount;
    m_unsealed += from.m_unsealed;
    m_afresh += from.m_afresh;

    // A range that comes to hold less keeps its room, so that what follows it stays where it lies: a number that
    // loses a digit and gains it back moves nothing. One that comes to hold nothing, as a window does once it lies out
    // of sight, gives its room back: a long list would otherwise keep the room of every row that ever drew, and every
    // frame would step over it.
    const size_t oldSize = old.endOp - old.firstOp;
    const size_t gap = from.m_size > 0 && from.m_size < oldSize ? oldSize - from.m_size : 0;
    const size_t newSize = from.m_size + gap;
    if (newSize > oldSize && m_size + newSize - oldSize > m_capacity)
        grow(newSize - oldSize);
    if (newSize != oldSize && m_size > old.endOp)
        std::memmove(m_bytes.get() + old.firstOp + newSize, m_bytes.get() + old.endOp, m_size - old.endOp);
    if (from.m_size > 0)
        std::memcpy(m_bytes.get() + old.firstOp, from.m_bytes.get(), from.m_size);
    if (gap > 0) {
        Op room;
        room.kind = Kind::GAP;
        room.size = static_cast<uint32_t>(gap);
        std::memcpy(m_bytes.get() + old.firstOp + from.m_size, &room, sizeof(room));
        ++m_opCount;
    }
    m_size = static_cast<uint32_t>(m_size + newSize - oldSize);
    m_lastTriangles = kNoOp;

    if (const auto grown = static_cast<int64_t>(newSize) - static_cast<int64_t>(oldSize); grown != 0) {
        for (Range& later : std::span(m_ranges).subspan(index + 1)) {
            later.firstOp = static_cast<uint32_t>(later.firstOp + grown);
            later.endOp = static_cast<uint32_t>(later.endOp + grown);
        }
    }
    const Range& fresh = from.m_ranges.front();
    Range& range = m_ranges[index];
    range = fresh;
    range.firstOp = old.firstOp;
    range.endOp = static_cast<uint32_t>(old.firstOp + newSize);
    range.tapeBegin = old.tapeBegin;
    range.tapeEnd = old.tapeEnd;
    range.changed = false;
    m_area += fresh.area - old.area;
    m_bounds.include(from.m_bounds);
}

void RenderRecord::swapContent(RenderRecord& other)
{
    m_revision = nextGeneration();
    other.m_revision = nextGeneration();
    std::swap(m_unsealed, other.m_unsealed);
    std::swap(m_afresh, other.m_afresh);
    std::swap(m_opCount, other.m_opCount);
    std::swap(m_windowCount, other.m_windowCount);
    std::swap(m_bounds, other.m_bounds);
    std::swap(m_area, other.m_area);
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    m_ranges.swap(other.m_ranges);
    m_lastTriangles = kNoOp;
    other.m_lastTriangles = kNoOp;
}
