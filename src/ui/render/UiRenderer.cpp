#include "ui/render/UiRenderer.h"

#include "engine/TextRenderer.h"
#include "ui/UiSystem.h"
#include "ui/resources/UiResMgr.h"

namespace {

constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr float kMatrixTolerance = 1.0f / 64;

/// By COLOR_MATRIX_TYPE, column by column.
const std::array<Matrix, 4> DEFAULT_COLOR_MATRIX{
    Matrix(1),
    Matrix({1.5f, 0, 0, 0}, {0, 1.5f, 0, 0}, {0, 0, 1.5f, 0}, {0, 0, 0, 1}),
    Matrix({0.8f, 0, 0, 0}, {0, 0.8f, 0, 0}, {0, 0, 0.8f, 0}, {0, 0, 0, 1}),
    Matrix({0.299f, 0.299f, 0.299f, 0}, {0.587f, 0.587f, 0.587f, 0}, {0.114f, 0.114f, 0.114f, 0}, {0, 0, 0, 1}),
};

std::array<UiRenderer::Vertex, 4> quadVertices(const Rect& rect, const Rect& uv, float screenHeight)
{
    const float top = screenHeight - rect.y;
    const float bottom = screenHeight - rect.maxY();
    return {{{{rect.x, bottom}, {uv.x, uv.maxY()}},
             {{rect.maxX(), bottom}, {uv.maxX(), uv.maxY()}},
             {{rect.x, top}, {uv.x, uv.y}},
             {{rect.maxX(), top}, {uv.maxX(), uv.y}}}};
}

}  // namespace

UiRenderer& UiRenderer::getInstance()
{
    static UiRenderer instance;
    return instance;
}

UiRenderer::COLOR_MATRIX_TYPE UiRenderer::toColorMatrixType(IStyle::RENDER_EFFECT effect)
{
    using enum COLOR_MATRIX_TYPE;
    constexpr std::array kTypes{NONE, DARKEN, BRIGHTEN, GREY};
    return kTypes[static_cast<size_t>(effect)];
}

bool UiRenderer::areMatrixEqual(const std::optional<Matrix>& a, const std::optional<Matrix>& b)
{
    if (!a || !b)
        return !a && !b;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (std::abs((*a)[column][row] - (*b)[column][row]) >= kMatrixTolerance)
                return false;
        }
    }
    return true;
}

bool UiRenderer::initialize()
{
    engine::Image white(1, 1);
    white.at(0, 0) = {255, 255, 255, 255};
    m_whiteTexture = engine::makeRef<engine::Texture>(std::move(white));
    reset();
    return true;
}

void UiRenderer::terminate()
{
    reset();
    m_batches = {};
    m_openBatches = 0;
    m_whiteTexture.reset();
}

void UiRenderer::reset()
{
    m_texture = nullptr;
    m_colorMatrixType = COLOR_MATRIX_TYPE::NONE;
    m_customMatrix = Matrix(1);
    m_tint = DEFAULT_COLOR;
    m_resolvedColorMatrix.reset();
    m_renderBatchCount = 0;
}

bool UiRenderer::setTexture(engine::Texture* texture)
{
    return assignIfChanged(m_texture, texture);
}

bool UiRenderer::setColorMatrix(COLOR_MATRIX_TYPE type)
{
    if (!assignIfChanged(m_colorMatrixType, type))
        return false;
    m_resolvedColorMatrix.reset();
    return true;
}

void UiRenderer::setColorMatrix(const Matrix& matrix)
{
    m_customMatrix = matrix;
    m_colorMatrixType = COLOR_MATRIX_TYPE::CUSTOM;
    m_resolvedColorMatrix.reset();
}

const Matrix& UiRenderer::getColorMatrix() const
{
    if (m_colorMatrixType == COLOR_MATRIX_TYPE::CUSTOM)
        return m_customMatrix;
    return DEFAULT_COLOR_MATRIX[static_cast<size_t>(m_colorMatrixType)];
}

bool UiRenderer::setTintColor(Color tint)
{
    if (!assignIfChanged(m_tint, tint))
        return false;
    m_resolvedColorMatrix.reset();
    return true;
}

bool UiRenderer::setColorTransform(const std::optional<Matrix>& transform)
{
    if (areMatrixEqual(m_colorTransform, transform))
        return false;
    m_colorTransform = transform;
    m_resolvedColorMatrix.reset();
    return true;
}

const Matrix& UiRenderer::resolvedColorMatrix()
{
    if (!m_resolvedColorMatrix) {
        Matrix& matrix = m_resolvedColorMatrix.emplace(getColorMatrix());
        matrix[0][0] *= m_tint.r;
        matrix[1][1] *= m_tint.g;
        matrix[2][2] *= m_tint.b;
        matrix[3][3] *= m_tint.a;
        if (m_colorTransform)
            matrix = *m_colorTransform * matrix;
    }
    return *m_resolvedColorMatrix;
}

VertexCache& UiRenderer::batchFor(const Bounds& bounds, size_t vertexCount, size_t indexCount)
{
    const Matrix& colorMatrix = resolvedColorMatrix();
    VertexCache* chosen = nullptr;
    // The earliest batch that will do: the later ones are then free for what comes to lie on top of this.
    for (size_t i = m_openBatches; i-- > 0;) {
        VertexCache& batch = m_batches[i];
        if (batch.paintsWith(*m_texture, colorMatrix) && batch.hasRoomFor(vertexCount, indexCount))
            chosen = &batch;
        if (i == 0 || batch.coverage().mayOverlap(bounds))
            break;
    }
    if (!chosen) {
        if (m_openBatches == m_batches.size())
            flush();
        chosen = &m_batches[m_openBatches++];
        chosen->begin(*m_texture, colorMatrix);
    }
    chosen->coverage().add(bounds);
    return *chosen;
}

bool UiRenderer::drawTriangleList(std::span<const Vertex> vertices, std::span<const uint16_t> indices)
{
    if (!m_texture || !VertexCache::fits(vertices.size(), indices.size()))
        return false;
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.include(vertex.position);
    batchFor(bounds, vertices.size(), indices.size()).addVerts(vertices, indices);
    return true;
}

void UiRenderer::drawQuad(engine::Texture& texture, const Rect& rect, const Rect& uv, IStyle::RENDER_EFFECT effect)
{
    UiSystem& ui = UiSystem::getInstance();
    ui.addArea(rect.width * rect.height);
    setTexture(&texture);
    setColorMatrix(toColorMatrixType(effect));
    drawTriangleList(quadVertices(rect, uv, ui.getDesignScreenSize().height), kQuadIndices);
}

void UiRenderer::drawText(const engine::TextLayout& text, Point topLeft, float scale, Color color)
{
    UiSystem& ui = UiSystem::getInstance();
    ui.addArea(text.size.width * text.size.height * scale * scale);
    const float screenHeight = ui.getDesignScreenSize().height;
    const auto place = [&](const Rect& rect) { return makeRect(topLeft + rect.origin() * scale, rect.size() * scale); };

    // One search for a batch serves the whole text. Glyphs may reach beyond the text's box, so they are measured.
    Bounds bounds;
    for (const engine::GlyphQuad& glyph : text.quads) {
        const Rect rect = place(glyph.rect);
        bounds.include(Bounds{{rect.x, screenHeight - rect.maxY()}, {rect.maxX(), screenHeight - rect.y}});
    }

    const Color outerTint = m_tint;
    setTintColor(outerTint * color);
    setColorMatrix(COLOR_MATRIX_TYPE::NONE);
    VertexCache* batch = nullptr;
    for (const engine::GlyphQuad& glyph : text.quads) {
        const auto vertices = quadVertices(place(glyph.rect), glyph.uv, screenHeight);
        if (setTexture(glyph.texture.get()) || !batch || !batch->hasRoomFor(vertices.size(), kQuadIndices.size()))
            batch = &batchFor(bounds, vertices.size(), kQuadIndices.size());
        batch->addVerts(vertices, kQuadIndices);
    }
    setTintColor(outerTint);
}

void UiRenderer::fillRect(const Rect& rect, Color color)
{
    const Color outerTint = m_tint;
    setTintColor(outerTint * color);
    drawQuad(*m_whiteTexture, rect, {0, 0, 1, 1});
    setTintColor(outerTint);
}

void UiRenderer::flush()
{
    for (VertexCache& batch : std::span(m_batches).first(std::exchange(m_openBatches, 0))) {
        const auto name = batch.needsColorMatrix() ? UiResMgr::SHADER_UI_ADVANCE : UiResMgr::SHADER_NORMAL;
        if (engine::ShaderProgram* program = UiResMgr::getInstance().findShaderProgram(name)) {
            batch.draw(*program);
            ++m_renderBatchCount;
        }
        batch.reset();
    }
}
