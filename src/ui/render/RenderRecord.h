#pragma once

#include "engine/Texture.h"
#include "ui/Geometry.h"
#include "ui/render/Coverage.h"
#include "ui/render/VertexCache.h"
#include "ui/resources/IStyle.h"

#include <optional>
#include <span>
#include <vector>

class IWindow;

/// What a window drew in one frame, in the order in which it drew it: triangles with their texture and colours, the
/// windows that it drew inside itself, and the changes of clip, tint and colour transform in between. Drawing it again
/// makes the same calls into the renderer, so the frame comes out the same, batches and all.
///
/// It keeps its memory from frame to frame.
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

    enum class Kind : uint8_t { TRIANGLES, WINDOW, PUSH_CLIP, POP_CLIP, TINT, COLOR_TRANSFORM };

    struct Primitive {
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
        uint16_t vertexCount = 0;
        uint16_t indexCount = 0;
    };

    struct Op {
        Kind kind = Kind::TRIANGLES;
        IStyle::STATE state = IStyle::STATE::NORMAL;  ///< WINDOW: the state it was handed.
        bool hasMatrix = false;                       ///< COLOR_TRANSFORM: false to remove it.
        bool sealed = true;                           ///< WINDOW: whether its record held all it drew.
        uint32_t first = 0;                           ///< Its primitives, which follow those of the ops before.
        uint32_t count = 0;
        uint64_t generation = 0;    ///< WINDOW: of its record when this was kept.
        IWindow* window = nullptr;  ///< WINDOW
        Point origin;               ///< WINDOW
        /// TRIANGLES. Not held: the renderer's epoch moves on when an image lets its texture go.
        engine::Texture* texture = nullptr;
        Matrix matrix{1};  ///< TRIANGLES: the colour matrix; COLOR_TRANSFORM
        Bounds bounds;     ///< TRIANGLES: in scene coordinates
        Rect clip;         ///< PUSH_CLIP: what was asked for, before it met the clips around it
        Color tint;        ///< TINT
    };

    /// Where one child's drawing lies among the ops, so that it alone can be drawn again when it changes.
    struct Range {
        IWindow* window = nullptr;
        uint32_t firstOp = 0;
        uint32_t endOp = 0;
        Point origin;
        IStyle::STATE state = IStyle::STATE::NORMAL;
        float area = 0;
        /// Where its searches for batches lie on the batch tape of the record, when it has one.
        uint32_t tapeBegin = 0;
        uint32_t tapeEnd = 0;
        bool changed = false;  ///< Its window has changed since.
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

    /// Starts triangles of one texture and colour matrix; `addPrimitive` adds to them.
    void addTriangles(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds);
    void addPrimitive(std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    /// `window` was drawn here; `kept` is its own record when it keeps a whole one, and null when it draws afresh.
    void addWindow(IWindow& window, Point origin, IStyle::STATE state, const RenderRecord* kept);
    void addClip(const Rect& rect);
    void addClipEnd();
    void addTint(Color tint);
    void addColorTransform(const std::optional<Matrix>& transform);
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
    /// Puts what `from` holds, the drawing of one window in a range of its own, in place of range `index`. The
    /// bounds only grow.
    void splice(size_t index, const RenderRecord& from);
    /// Takes the ops, ranges and triangles of `other` in exchange for its own: the same drawing, laid out otherwise.
    void swapContent(RenderRecord& other);

    [[nodiscard]] const Context& getContext() const { return m_context; }
    [[nodiscard]] bool isWhole() const { return m_whole; }
    [[nodiscard]] bool isReplayable() const { return m_replayable; }
    /// Whether `getBounds` holds all that drawing the record again can draw: nothing in it draws afresh.
    [[nodiscard]] bool isSealed() const { return m_replayable && m_unsealed == 0; }
    [[nodiscard]] bool isRanged() const { return m_ranged; }
    /// In scene coordinates.
    [[nodiscard]] const Bounds& getBounds() const { return m_bounds; }
    [[nodiscard]] float getArea() const { return m_area; }
    /// Changes whenever the record is begun again.
    [[nodiscard]] uint64_t getGeneration() const { return m_generation; }

    [[nodiscard]] std::span<const Op> getOps() const { return m_ops; }
    /// How many vertices and indices the ops from `op` on hold themselves.
    [[nodiscard]] std::pair<size_t, size_t> getTrianglesFrom(size_t op) const
    {
        const size_t primitive = primitiveAt(op);
        return {m_vertices.size() - vertexAt(primitive), m_indices.size() - indexAt(primitive)};
    }
    [[nodiscard]] std::span<Range> getRanges() { return m_ranges; }
    [[nodiscard]] std::span<const Primitive> getPrimitives(const Op& op) const
    {
        return std::span(m_primitives).subspan(op.first, op.count);
    }
    [[nodiscard]] std::span<const Vertex> getVertices(const Primitive& primitive) const
    {
        return std::span(m_vertices).subspan(primitive.firstVertex, primitive.vertexCount);
    }
    [[nodiscard]] std::span<const uint16_t> getIndices(const Primitive& primitive) const
    {
        return std::span(m_indices).subspan(primitive.firstIndex, primitive.indexCount);
    }

private:
    Op& addOp(Kind kind);
    /// The first primitive of op `op`, vertex and index of primitive `primitive`; the ends for one past the last.
    [[nodiscard]] size_t primitiveAt(size_t op) const;
    [[nodiscard]] size_t vertexAt(size_t primitive) const;
    [[nodiscard]] size_t indexAt(size_t primitive) const;

    Context m_context;
    uint64_t m_generation = 0;
    bool m_whole = false;
    bool m_replayable = false;
    bool m_ranged = false;
    uint32_t m_unsealed = 0;  ///< Windows in it that drew what their records did not hold.
    Bounds m_bounds;
    float m_area = 0;
    std::vector<Op> m_ops;
    std::vector<Primitive> m_primitives;
    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
    std::vector<Range> m_ranges;
};
