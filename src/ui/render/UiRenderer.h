#pragma once

#include "ui/render/VertexCache.h"
#include "ui/resources/IStyle.h"

#include <optional>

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

    /// Draws what is queued; it costs nothing when that is nothing.
    void flush();
    /// The draw calls made since `reset`.
    [[nodiscard]] int getRenderBatchCount() const { return m_renderBatchCount; }

private:
    UiRenderer() = default;

    const Matrix& resolvedColorMatrix();
    VertexCache& batchFor(const Bounds& bounds, size_t vertexCount, size_t indexCount);

    engine::Texture* m_texture = nullptr;
    COLOR_MATRIX_TYPE m_colorMatrixType = COLOR_MATRIX_TYPE::NONE;
    Matrix m_customMatrix{1};
    Color m_tint = DEFAULT_COLOR;
    std::optional<Matrix> m_colorTransform;
    std::optional<Matrix> m_resolvedColorMatrix;  ///< The four above in one; absent after any of them has changed.

    std::array<VertexCache, 24> m_batches;
    size_t m_openBatches = 0;
    int m_renderBatchCount = 0;
    engine::Ref<engine::Texture> m_whiteTexture;
};
