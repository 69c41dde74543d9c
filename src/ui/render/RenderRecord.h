#pragma once

#include "engine/Texture.h"
#include "ui/Geometry.h"
#include "ui/render/Coverage.h"
#include "ui/render/VertexCache.h"
#include "ui/resources/IStyle.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class IWindow;

/// What a window drew in one frame, in the order in which it drew it: triangles with their texture and colours, the
/// windows that it drew inside itself, where it drew its engine nodes, and the changes of clip, tint and colour
/// transform in between. Drawing it again makes the same calls into the renderer, so the frame comes out the same,
/// batches and all.
///
/// The ops lie one after the other in one block of memory, each as long as its kind needs, triangles with their
/// vertices; an op is found by its position, in bytes from the first. Nothing in an op refers to another place in the
/// record, so ops are copied from record to record as they lie. The record keeps its memory from frame to frame.
class RenderRecord {
public:
    using Vertex = VertexCache::VERTEX_ATTR_tag;

    /// What the drawing depended on besides the windows themselves.
    struct Context {
        Point origin;
        IStyle::STATE state = IStyle::STATE::NORMAL;  ///< As the parent handed it down.
        Color tint;
        std::optional<Matrix> colorTransform;
        std::optional<Rect> clip;
        bool transformed = false;  ///< Under a window's matrix, where the screen is somewhere else.
        uint64_t epoch = 0;        ///< Of the renderer: pieces, styles and images as they were.

        bool operator==(const Context&) const = default;
    };

    /// `GAP` draws nothing: it is room that a range keeps after what it holds now.
    enum class Kind : uint8_t { TRIANGLES, WINDOW, PUSH_CLIP, POP_CLIP, TINT, COLOR_TRANSFORM, NODES, GAP };

    /// How every op begins; `kind` tells which of those below it is.
    struct Op {
        Kind kind = Kind::POP_CLIP;
        bool flag = false;         ///< WINDOW: sealed; TRIANGLES: quads; COLOR_TRANSFORM: sets a matrix.
        uint8_t state = 0;         ///< WINDOW: the state it was handed; NODES: the layer.
        uint8_t matrixFloats = 0;  ///< TRIANGLES: how much of its colour matrix follows; WINDOW: 1 when steady.
        uint32_t size = 0;         ///< In bytes, all that belongs to the op included.
    };
    struct WindowOp : Op {
        uint64_t generation = 0;  ///< Of its record when this was kept.
        IWindow* window = nullptr;
        Point origin;
        [[nodiscard]] IStyle::STATE getState() const { return static_cast<IStyle::STATE>(state); }
        /// Whether its record held all it drew.
        [[nodiscard]] bool isSealed() const { return flag; }
        /// Whether its record was steady: drawing it again drew no window afresh.
        [[nodiscard]] bool isSteady() const { return matrixFloats != 0; }
    };
    /// Followed by its colour matrix (nothing of the identity, the diagonal of one that is zero elsewhere), its
    /// vertices and, unless it holds quads, its indices.
    struct TrianglesOp : Op {
        /// Not held: the renderer's epoch moves on when an image lets its texture go.
        engine::Texture* texture = nullptr;
        Bounds bounds;  ///< In scene coordinates.
        uint32_t vertexCount = 0;
        uint32_t indexCount = 0;  ///< Of its one list; none when it holds quads.

        /// Quads of four vertices, each drawn by `VertexCache::kQuadIndices`; otherwise one list of triangles.
        [[nodiscard]] bool holdsQuads() const { return flag; }
        /// The colour matrix, bit for bit as it was given: in the op, or in `scratch` when the op keeps a part.
        [[nodiscard]] const Matrix& getMatrix(Matrix& scratch) const
        {
            static const Matrix kIdentity(1);
            if (matrixFloats == 0)
                return kIdentity;
            if (matrixFloats != kDiagonal)
                return *reinterpret_cast<const Matrix*>(this + 1);
            const auto* diagonal = reinterpret_cast<const float*>(this + 1);
            scratch = Matrix(diagonal[0], 0, 0, 0, 0, diagonal[1], 0, 0, 0, 0, diagonal[2], 0, 0, 0, 0, diagonal[3]);
            return scratch;
        }
        [[nodiscard]] std::span<const Vertex> getVertices() const
        {
            return {reinterpret_cast<const Vertex*>(reinterpret_cast<const float*>(this + 1) + matrixFloats),
                    vertexCount};
        }
        [[nodiscard]] std::span<const uint16_t> getIndices() const
        {
            return {reinterpret_cast<const uint16_t*>(getVertices().data() + vertexCount), indexCount};
        }
        /// What the batches take for it.
        [[nodiscard]] size_t getBatchIndexCount() const
        {
            return holdsQuads() ? vertexCount / 4 * VertexCache::kQuadIndices.size() : indexCount;
        }

        static constexpr uint8_t kDiagonal = 4;
    };
    struct ClipOp : Op {
        Rect clip;  ///< What was asked for, before it met the clips around it.
    };
    /// Where a window drew the nodes of one layer: they are drawn there again as they are then, since a node changes
    /// without its window's knowing.
    struct NodesOp : Op {
        IWindow* window = nullptr;
        Point origin;
        [[nodiscard]] uint32_t getLayer() const { return state; }
    };
    struct TintOp : Op {
        Color tint;
    };
    struct ColorTransformOp : Op {
        Matrix matrix{1};  ///< Unless it removes the transform.
        [[nodiscard]] std::optional<Matrix> getTransform() const { return flag ? std::optional(matrix) : std::nullopt; }
    };

    /// Goes through ops in order.
    class OpIterator {
    public:
        explicit OpIterator(const std::byte* at) : m_at(at) {}
        const Op& operator*() const { return *reinterpret_cast<const Op*>(m_at); }
        OpIterator& operator++()
        {
            m_at += (**this).size;
            return *this;
        }
        bool operator==(const OpIterator&) const = default;

    private:
        const std::byte* m_at;
    };
    struct Ops {
        OpIterator first;
        OpIterator last;
        [[nodiscard]] OpIterator begin() const { return first; }
        [[nodiscard]] OpIterator end() const { return last; }
    };

    /// Where one child's drawing lies among the ops, so that it alone can be drawn again when it changes.
    struct Range {
        IWindow* window = nullptr;
        uint32_t firstOp = 0;  ///< Positions.
        uint32_t endOp = 0;
        Point origin;
        IStyle::STATE state = IStyle::STATE::NORMAL;
        float area = 0;
        /// Where its searches for batches lie on the batch tape of the record, when it has one.
        uint32_t tapeBegin = 0;
        uint32_t tapeEnd = 0;
        bool changed = false;  ///< Its window has changed since.
        /// What its ops give the batches, taken in when it ends, so that a batch tape can be checked against a range as
        /// a whole: all its triangles lie in `bounds`, and `plain` says that it holds no window, node or clip.
        bool plain = true;
        uint32_t runs = 0;  ///< Ops with triangles: a search for a batch each, unless a batch fills up.
        uint32_t vertexCount = 0;
        uint32_t batchIndexCount = 0;
        Bounds bounds;
    };

    /// Empties the record for a window's drawing in `context`. A `whole` record holds all that the window drew; any
    /// other one only the children that it drew. A `ranged` one also keeps where each child's drawing lies.
    void begin(const Context& context, bool whole, bool ranged = false);
    /// The window no longer keeps a whole record.
    void forgetWhole()
    {
        m_whole = false;
        m_replayable = false;
    }
    /// The window drew through the engine, or asked for what is not there yet: only drawing it afresh will do.
    void markUnreplayable() { m_replayable = false; }

    /// Starts triangles of one texture and colour matrix; `addPrimitive` adds to them. A list of triangles that is no
    /// quad starts triangles of its own.
    void addTriangles(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds);
    void addPrimitive(std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    /// `window` was drawn here; `kept` is its own record when it keeps a whole one, and null when it draws afresh or
    /// under a matrix of its own; `steady` when drawing it again draws what it drew now, as `isSteady` says of a
    /// record.
    void addWindow(IWindow& window, Point origin, IStyle::STATE state, const RenderRecord* kept, bool steady);
    /// `window`, drawn at `origin`, draws its nodes of `layer` here. What they draw can lie anywhere.
    void addNodes(IWindow& window, Point origin, uint32_t layer);
    void addClip(const Rect& rect);
    void addClipEnd();
    void addTint(Color tint);
    void addColorTransform(const std::optional<Matrix>& transform);
    /// Adds the ops of `from` from position `first` to `end`, which are no windows.
    void addOps(const RenderRecord& from, uint32_t first, uint32_t end);
    void addArea(float area) { m_area += area; }
    /// In a ranged record, what `window` draws from here to `endRange` is its range; it may be nothing.
    void beginRange(IWindow& window, Point origin, IStyle::STATE state);
    void endRange();
    /// Notes that the window of range `index` of this generation has changed; false when that is not its range.
    bool markRangeChanged(const IWindow& window, uint64_t generation, size_t index)
    {
        if (generation != m_generation || index >= m_ranges.size() || m_ranges[index].window != &window)
            return false;
        m_ranges[index].changed = true;
        return true;
    }
    /// The op at `position`, which draws a window, takes in what the window keeps now: `kept` and `steady` as for
    /// `addWindow`. The bounds only grow.
    void updateWindow(uint32_t position, const RenderRecord* kept, bool steady);
    /// Puts what `from` holds, the drawing of one window in a range of its own, in place of range `index`. The
    /// bounds only grow.
    void splice(size_t index, const RenderRecord& from);
    /// Takes the ops and ranges of `other` in exchange for its own: the same drawing, laid out otherwise.
    void swapContent(RenderRecord& other);

    [[nodiscard]] const Context& getContext() const { return m_context; }
    [[nodiscard]] bool isWhole() const { return m_whole; }
    [[nodiscard]] bool isReplayable() const { return m_replayable; }
    /// Whether `getBounds` holds all that drawing the record again can draw: nothing in it draws afresh, and it draws
    /// no nodes.
    [[nodiscard]] bool isSealed() const { return m_replayable && m_unsealed == 0; }
    /// Whether drawing the record again makes the same triangles as the last time, in the same order: no window in it
    /// draws afresh. Its nodes, if any, draw as they are then, through the engine, between them.
    [[nodiscard]] bool isSteady() const { return m_replayable && m_afresh == 0; }
    [[nodiscard]] bool isRanged() const { return m_ranged; }
    /// In scene coordinates.
    [[nodiscard]] const Bounds& getBounds() const { return m_bounds; }
    [[nodiscard]] float getArea() const { return m_area; }
    /// Changes whenever the record is begun again.
    [[nodiscard]] uint64_t getGeneration() const { return m_generation; }
    /// Changes whenever what it holds changes: when it is begun again, a range is put in place, a window's op takes in
    /// what the window keeps now or its content is exchanged. Never the same for two records.
    [[nodiscard]] uint64_t getRevision() const { return m_revision; }

    [[nodiscard]] size_t getOpCount() const { return m_opCount; }
    [[nodiscard]] bool holdsWindows() const { return m_windowCount > 0; }
    /// The position after the last op.
    [[nodiscard]] uint32_t getEnd() const { return m_size; }
    /// The ops from position `first` to `end`.
    [[nodiscard]] Ops getOps(uint32_t first, uint32_t end) const { return {at(first), at(end)}; }
    [[nodiscard]] Ops getOps() const { return getOps(0, getEnd()); }
    /// The position of an op of this record.
    [[nodiscard]] uint32_t positionOf(const Op& op) const
    {
        return static_cast<uint32_t>(reinterpret_cast<const std::byte*>(&op) - m_bytes.get());
    }
    [[nodiscard]] std::span<Range> getRanges() { return m_ranges; }
    [[nodiscard]] std::span<const Range> getRanges() const { return m_ranges; }

private:
    [[nodiscard]] OpIterator at(uint32_t position) const { return OpIterator(m_bytes.get() + position); }
    /// Appends `size` bytes, at least one.
    void put(const void* data, size_t size)
    {
        if (m_size + size > m_capacity)
            grow(size);
        std::memcpy(m_bytes.get() + m_size, data, size);
        m_size += static_cast<uint32_t>(size);
    }
    /// Makes room for `size` more bytes.
    void grow(size_t size);
    /// Appends `op` as an op of `kind`.
    template <class T>
    void addOp(T op, Kind kind);
    template <class T>
    T& opAt(uint32_t position)
    {
        return *reinterpret_cast<T*>(m_bytes.get() + position);
    }

    static constexpr uint32_t kNoOp = UINT32_MAX;

    Context m_context;
    uint64_t m_generation = 0;
    uint64_t m_revision = 0;
    bool m_whole = false;
    bool m_replayable = false;
    bool m_ranged = false;
    uint32_t m_unsealed = 0;  ///< Windows in it that drew what their records did not hold, and node draws.
    uint32_t m_afresh = 0;    ///< Windows in it that drew afresh, or whose records were not steady.
    uint32_t m_opCount = 0;
    uint32_t m_windowCount = 0;
    uint32_t m_lastTriangles = kNoOp;  ///< Where `addPrimitive` adds.
    Bounds m_bounds;
    float m_area = 0;
    std::unique_ptr<std::byte[]> m_bytes;  ///< The ops.
    uint32_t m_size = 0;
    uint32_t m_capacity = 0;
    std::vector<Range> m_ranges;
};
