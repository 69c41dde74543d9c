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
        uint32_t first = 0;                           ///< TRIANGLES: its primitives.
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

    /// Empties the record for a window's drawing in `context`. A `whole` record holds all that the window drew; any
    /// other one only the children that it drew.
    void begin(const Context& context, bool whole);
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

    [[nodiscard]] const Context& getContext() const { return m_context; }
    [[nodiscard]] bool isWhole() const { return m_whole; }
    [[nodiscard]] bool isReplayable() const { return m_replayable; }
    /// Whether `getBounds` holds all that drawing the record again can draw: nothing in it draws afresh.
    [[nodiscard]] bool isSealed() const { return m_replayable && m_sealed; }
    /// In scene coordinates.
    [[nodiscard]] const Bounds& getBounds() const { return m_bounds; }
    [[nodiscard]] float getArea() const { return m_area; }
    /// Changes whenever the record is begun again.
    [[nodiscard]] uint64_t getGeneration() const { return m_generation; }

    [[nodiscard]] std::span<const Op> getOps() const { return m_ops; }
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

    Context m_context;
    uint64_t m_generation = 0;
    bool m_whole = false;
    bool m_replayable = false;
    bool m_sealed = true;
    Bounds m_bounds;
    float m_area = 0;
    std::vector<Op> m_ops;
    std::vector<Primitive> m_primitives;
    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
};
