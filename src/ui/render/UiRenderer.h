#pragma once

#include "ui/render/RenderRecord.h"
#include "ui/render/VertexCache.h"
#include "ui/resources/IStyle.h"

#include <optional>
#include <span>

class IWindow;
namespace engine {
struct TextLayout;
}

/// Queues the UI's textured triangles and draws them in few calls. Whoever changes the engine's matrix, blend or
/// scissor, or draws through the engine, calls `flush` first.
///
/// Triangles join an earlier batch of the same texture and colours when nothing queued since then lies under them, so
/// a grid of pictures with labels costs two calls and looks as if it had been drawn in order.
///
/// A texel is multiplied by the colour matrix with the tint on its diagonal, and then by the colour transform.
class UiRenderer {
public:
    using Vertex = VertexCache::VERTEX_ATTR_tag;

    enum class COLOR_MATRIX_TYPE { NONE, BRIGHTEN, DARKEN, GREY, CUSTOM };

    static constexpr Color DEFAULT_COLOR{1, 1, 1, 1};

    static UiRenderer& getInstance();
    static COLOR_MATRIX_TYPE toColorMatrixType(IStyle::RENDER_EFFECT effect);
    /// Equal to within 1/64 in every element, or both absent.
    static bool areMatrixEqual(const std::optional<Matrix>& a, const std::optional<Matrix>& b);

    bool initialize();
    void terminate();
    /// Starts a frame: no texture, no colour matrix, no tint, no batches counted.
    void reset();

    // The state for what is queued next. Setters return whether they changed it.
    bool setTexture(engine::Texture* texture);
    [[nodiscard]] engine::Texture* getTexture() const { return m_texture; }
    bool setColorMatrix(COLOR_MATRIX_TYPE type);
    void setColorMatrix(const Matrix& matrix);
    [[nodiscard]] const Matrix& getColorMatrix() const;
    bool setTintColor(Color tint);
    [[nodiscard]] Color getTintColor() const { return m_tint; }
    bool setColorTransform(const std::optional<Matrix>& transform);
    [[nodiscard]] const std::optional<Matrix>& getColorTransform() const { return m_colorTransform; }

    /// Queues triangles in scene coordinates (y up). False without a texture, and for more than a batch can hold.
    bool drawTriangleList(std::span<const Vertex> vertices, std::span<const uint16_t> indices);

    // These take design coordinates (y down), set the texture and the colour matrix, and add to the drawn area.

    /// Shows the part `uv` of `texture` in `rect`; a negative width or height of `uv` mirrors it.
    void drawQuad(engine::Texture& texture, const Rect& rect, const Rect& uv,
                  IStyle::RENDER_EFFECT effect = IStyle::RENDER_EFFECT::NONE);
    /// Draws a laid-out text with its top-left corner at `topLeft`, in `color` times the tint.
    void drawText(const engine::TextLayout& text, Point topLeft, float scale, Color color);
    /// Fills with `color` times the tint.
    void fillRect(const Rect& rect, Color color);

    /// Draws what is queued; it costs nothing when that is nothing. Whoever calls it draws through the engine next, so
    /// the window being recorded draws afresh in every frame.
    void flush();
    /// The same for a change that a record keeps, such as a clip.
    void flushBatches();

    // Keeping what windows draw, so that an unchanged window costs next to nothing in the next frame.

    /// While a record is set, whatever is drawn is also kept in it. Returns the one that was set.
    RenderRecord* setRecording(RenderRecord* record) { return std::exchange(m_recording, record); }
    [[nodiscard]] RenderRecord* getRecording() const { return m_recording; }
    /// What a record made now would depend on besides its window, for a window drawn at `origin` in `state`.
    [[nodiscard]] RenderRecord::Context getContext(Point origin, IStyle::STATE state) const;
    /// Whether `getContext` would give `context`, without making one.
    [[nodiscard]] bool isContext(const RenderRecord::Context& context, Point origin, IStyle::STATE state) const;
    /// Queues a record's triangles as they were queued when it was made.
    void replayTriangles(const RenderRecord::TrianglesOp& op);
    /// Records made before no longer hold: a piece, style or image has changed. `times`: as often as that, at once.
    void invalidateRecords(uint64_t times = 1) { m_epoch += times; }
    /// Moves on with each `invalidateRecords`.
    [[nodiscard]] uint64_t getEpoch() const { return m_epoch; }
    /// Switched off, no window keeps what it drew and none is left out for lying out of sight: each draws afresh in
    /// every frame, as a reference for what keeping draws.
    void setKeeping(bool keeping)
    {
        m_keeping = keeping;
        invalidateRecords();
    }
    [[nodiscard]] bool isKeeping() const { return m_keeping; }
    /// Between these, the frame is drawn once more with every window drawn afresh and nothing shown or counted, while
    /// what windows keep stays as it is: the frame drawn from what they kept is compared with it.
    void beginDrawingAfresh();
    void endDrawingAfresh();
    [[nodiscard]] bool isDrawingAfresh() const { return m_drawingAfresh; }

    /// Hears what a frame draws, in the order in which it is drawn, whether drawn afresh or from what was kept. Only
    /// where `canWatch` says so: a release build tells it nothing, and draws nothing afresh to compare with.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        /// A window begins and ends drawing itself afresh; those drawn inside it come in between.
        virtual void beginWindow(const IWindow& window) = 0;
        virtual void endWindow() = 0;
        /// What `window` draws has changed, as its setters say.
        virtual void changed(const IWindow& window) = 0;
        /// No indices stand for quads of four vertices each.
        virtual void queued(const engine::Texture& texture, const Matrix& colorMatrix, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices) = 0;
    };
    [[nodiscard]] static bool canWatch();
    void setWatcher(Watcher* watcher) { m_watcher = watcher; }
    [[nodiscard]] Watcher* getWatcher() const { return m_watcher; }
    /// Under a window's matrix, where what is queued lands somewhere else on the screen.
    [[nodiscard]] bool isTransformed() const { return m_transformDepth > 0; }
    /// Whether the clip in force leaves nothing of the device in sight, so that nothing queued now can show. Set by
    /// whoever sets the clip.
    void setClipShut(bool shut) { m_clipShut = shut; }
    [[nodiscard]] bool isClipShut() const { return m_clipShut; }
    /// What is being drawn may change without its window knowing: an image still loading, or a piece of a class of its
    /// own. The window being recorded draws afresh in every frame.
    void noteMissing() const
    {
        if (m_recording)
            m_recording->markUnreplayable();
    }
    /// Where each search for a batch of a run of triangles ended, and what the batches left open covered at its end.
    struct BatchTape {
        std::vector<uint8_t> choices;
        std::vector<std::pair<Coverage, Bounds>> endings;
        /// Where a window drew its nodes of a layer, in the order of the run, and whether any of them drew.
        struct Nodes {
            const IWindow* window = nullptr;
            uint32_t layer = 0;
            bool drew = false;
        };
        std::vector<Nodes> nodes;
    };
    /// What a batch tape does in a run of triangles. `RECORD` writes down where each search for a batch ended. A run
    /// that starts from no open batch and repeats exactly goes where it went before: `PLAY` reads it from the tape and
    /// searches nothing. `PATCH` does so for a run in which some windows draw something else (between
    /// `beginRedraw` and `endRedraw`): what they draw is searched for, and each choice read from the tape is checked
    /// against it, and against the batches, as it is taken; where one does not hold, the rest is searched for. What
    /// the windows drew is written into the tape in place of what they drew before.
    enum class TapeMode : uint8_t { RECORD, PLAY, PATCH };
    void setBatchTape(BatchTape* tape, TapeMode mode);
    /// Ends the run; false when the tape no longer describes it.
    bool endBatchTape();
    /// What has just been drawn will not be drawn in the runs that follow, which the tape then does not describe: the
    /// rest of the run is searched for, and the tape made again in the next one.
    void breakBatchTape();
    /// `window` drew its nodes of `layer` here, each after a flush, if `drew`. Nodes show and hide without their
    /// windows knowing: a tape is played only for a run whose nodes draw as they drew when it was written.
    void noteNodes(const IWindow& window, uint32_t layer, bool drew);
    /// How far the tape has been written, or read while playing or patching.
    [[nodiscard]] uint32_t getTapePosition() const;
    /// In `PATCH`, a window draws afresh, where the tape held `oldLength` choices for what it drew before.
    void beginRedraw();
    /// It is done: returns how many choices it took.
    uint32_t endRedraw(uint32_t oldLength);
    /// In `PATCH`, after the last window drawn afresh, when the rest of the run is the ops of `record` from position
    /// `from` on:
    /// if the batches are as the tape has them, can hold all of it, and the tape puts none of it under what was drawn
    /// afresh, the rest is played from the tape with no checks. Returns whether it is.
    bool playRest(const RenderRecord& record, size_t from);
    [[nodiscard]] bool hasOpenBatches() const { return m_openBatches > 0; }
    /// Whether one more window may begin to keep its drawing in this frame. A screen that has just been built keeps its
    /// windows over a few frames, so that no frame pays for all of them.
    bool mayBeginRecord()
    {
        if (m_recordsLeft == 0)
            return false;
        --m_recordsLeft;
        return true;
    }
    /// Around what a window's matrix moves, and which the batches are flushed before and after. What lies under it
    /// may come into sight and leave it with no record's changing: a run of triangles takes only where it lies on its
    /// tape, and what is queued under it is searched for.
    void beginTransform();
    void endTransform();
    /// The draw calls made since `reset`.
    [[nodiscard]] int getRenderBatchCount() const { return m_renderBatchCount; }

private:
    UiRenderer() = default;

    const Matrix& resolvedColorMatrix();
    /// `continued`: for more of triangles whose batch is full.
    VertexCache& batchFor(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds, size_t vertexCount,
                          size_t indexCount, bool continued = false);

    engine::Texture* m_texture = nullptr;
    COLOR_MATRIX_TYPE m_colorMatrixType = COLOR_MATRIX_TYPE::NONE;
    Matrix m_customMatrix{1};
    Color m_tint = DEFAULT_COLOR;
    std::optional<Matrix> m_colorTransform;
    std::optional<Matrix> m_resolvedColorMatrix;  ///< The four above in one; absent after any of them has changed.

    std::array<VertexCache, 24> m_batches;
    std::array<Bounds, 24> m_reaches;                     ///< All that each batch holds.
    std::array<const engine::Texture*, 24> m_textures{};  ///< Of each batch, to pass over the others quickly.
    size_t m_openBatches = 0;
    int m_renderBatchCount = 0;
    engine::Ref<engine::Texture> m_whiteTexture;

    void addVerts(VertexCache& batch, std::span<const Vertex> vertices, std::span<const uint16_t> indices);

    VertexCache* takeFromTape(engine::Texture& texture, const Matrix& colorMatrix);
    /// For a replayed op of that many vertices and batch indices: the batch that the tape puts it in, while the run is
    /// as taped, when the choice opens none and the batch has room for all of it; else null, and nothing is taken.
    VertexCache* takeAsTaped(size_t vertexCount, size_t indexCount, const Bounds& bounds);
    VertexCache* takeCheckedFromTape(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds,
                                     size_t vertexCount, size_t indexCount, bool continued);
    /// The batch that a search gives for triangles, or the count of open ones when it would open one.
    [[nodiscard]] size_t findBatch(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds,
                                   size_t vertexCount, size_t indexCount);
    /// For `playRest`: whether the rest of the run, the ops of `record` from position `from` on, can go where the tape
    /// says with no check; false also where that cannot be told.
    [[nodiscard]] bool isRestAsTaped(const RenderRecord& record, uint32_t from) const;
    /// Whether a batch open now, or one opened since for an op of `openedSince`, paints as `op` does.
    [[nodiscard]] bool opensAgain(const RenderRecord::TrianglesOp& op,
                                  std::span<const RenderRecord::TrianglesOp* const> openedSince) const;
    VertexCache& openBatch(engine::Texture& texture, const Matrix& colorMatrix);
    void useBatch(size_t index, const Bounds& bounds);

    /// Triangles that went elsewhere than the tape says, in `PATCH`: what the tape puts under them must not overlap.
    struct Deviation {
        Bounds bounds;
        size_t batch = 0;
    };

    RenderRecord* m_recording = nullptr;
    BatchTape* m_tape = nullptr;
    BatchTape* m_heldTape = nullptr;  ///< The tape of the run, set aside under a window's matrix.
    bool m_heldPlaying = false;
    TapeMode m_tapeMode = TapeMode::RECORD;
    std::vector<uint8_t> m_redrawn;  ///< The choices of what is being drawn afresh in `PATCH`.
    bool m_playingTape = false;
    bool m_anyRedrawn = false;  ///< In `PATCH`: up to the first window drawn afresh, the run is what it was.
    bool m_redrawing = false;
    bool m_tapeBroken = false;
    bool m_batchesAsTaped = true;  ///< In `PATCH`: each batch holds the texture and colours that the tape says.
    size_t m_tapePosition = 0;
    std::array<Deviation, 32> m_deviations;
    size_t m_deviationCount = 0;
    uint64_t m_epoch = 1;
    int m_transformDepth = 0;
    bool m_clipShut = false;
    int m_recordsLeft = 0;
    bool m_keeping = true;
    bool m_drawingAfresh = false;
    bool m_keptKeeping = true;  ///< While drawing afresh, which keeps nothing: whether the frame itself keeps.
    int m_keptBatchCount = 0;   ///< While drawing afresh: the frame's own count.
    Watcher* m_watcher = nullptr;
};
