#include "ui/render/UiRenderer.h"

#include "engine/TextRenderer.h"
#include "ui/UiSystem.h"
#include "ui/resources/UiResMgr.h"

namespace {

constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr float kMatrixTolerance = 1.0f / 64;
constexpr int kRecordsPerFrame = 64;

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
    invalidateRecords();
    reset();
    return true;
}

void UiRenderer::terminate()
{
    reset();
    m_batches = {};
    m_openBatches = 0;
    m_whiteTexture.reset();
    invalidateRecords();
}

void UiRenderer::reset()
{
    m_texture = nullptr;
    m_colorMatrixType = COLOR_MATRIX_TYPE::NONE;
    m_customMatrix = Matrix(1);
    m_tint = DEFAULT_COLOR;
    m_resolvedColorMatrix.reset();
    m_renderBatchCount = 0;
    m_recordsLeft = kRecordsPerFrame;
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

namespace {

/// On a tape: the batch's index, with this bit when it was opened then.
constexpr uint8_t kOpened = 0x80;

}  // namespace

void UiRenderer::setBatchTape(BatchTape* tape, bool playing)
{
    m_tape = tape;
    m_playingTape = playing && tape;
    m_tapePosition = 0;
    if (tape && !playing)
        tape->choices.clear();
}

void UiRenderer::endBatchTape()
{
    if (m_playingTape && m_tape->endings.size() == m_openBatches) {
        // What the batches cover is known from the first time.
        for (size_t i = 0; i < m_openBatches; ++i)
            std::tie(m_batches[i].coverage(), m_reaches[i]) = m_tape->endings[i];
    } else if (m_playingTape) {
        flushBatches();
    } else if (m_tape) {
        m_tape->endings.clear();
        for (size_t i = 0; i < m_openBatches; ++i)
            m_tape->endings.emplace_back(m_batches[i].coverage(), m_reaches[i]);
    }
    m_tape = nullptr;
    m_playingTape = false;
}

VertexCache* UiRenderer::takeFromTape(engine::Texture& texture, const Matrix& colorMatrix)
{
    if (m_tapePosition >= m_tape->choices.size())
        return nullptr;
    const uint8_t choice = m_tape->choices[m_tapePosition++];
    const size_t index = choice & ~kOpened;
    if ((choice & kOpened) == 0)
        return index < m_openBatches ? &m_batches[index] : nullptr;
    if (m_openBatches == m_batches.size())
        flushBatches();
    if (index != m_openBatches)
        return nullptr;
    ++m_openBatches;
    m_batches[index].begin(texture, colorMatrix);
    m_textures[index] = &texture;
    m_reaches[index] = {};
    return &m_batches[index];
}

VertexCache& UiRenderer::batchFor(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds,
                                  size_t vertexCount, size_t indexCount)
{
    if (m_playingTape) {
        if (VertexCache* taped = takeFromTape(texture, colorMatrix))
            return *taped;
        // The run did not repeat after all. The coverage of the batches is unknown: those open are drawn.
        m_playingTape = false;
        m_tape = nullptr;
        flushBatches();
    }
    VertexCache* chosen = nullptr;
    // The earliest batch that will do: the later ones are then free for what comes to lie on top of this.
    size_t index = 0;
    for (size_t i = m_openBatches; i-- > 0;) {
        VertexCache& batch = m_batches[i];
        if (m_textures[i] == &texture && batch.paintsWith(texture, colorMatrix) &&
            batch.hasRoomFor(vertexCount, indexCount)) {
            chosen = &batch;
            index = i;
        }
        // Most batches lie nowhere near: one box tells.
        if (i == 0 || (m_reaches[i].overlaps(bounds) && batch.coverage().mayOverlap(bounds)))
            break;
    }
    if (!chosen) {
        if (m_openBatches == m_batches.size())
            flushBatches();
        index = m_openBatches++;
        chosen = &m_batches[index];
        chosen->begin(texture, colorMatrix);
        m_textures[index] = &texture;
        m_reaches[index] = {};
        if (m_tape)
            m_tape->choices.push_back(static_cast<uint8_t>(index | kOpened));
    } else if (m_tape) {
        m_tape->choices.push_back(static_cast<uint8_t>(index));
    }
    chosen->coverage().add(bounds);
    m_reaches[index].include(bounds);
    return *chosen;
}

bool UiRenderer::drawTriangleList(std::span<const Vertex> vertices, std::span<const uint16_t> indices)
{
    if (!m_texture || !VertexCache::fits(vertices.size(), indices.size()))
        return false;
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.include(vertex.position);
    const Matrix& colorMatrix = resolvedColorMatrix();
    batchFor(*m_texture, colorMatrix, bounds, vertices.size(), indices.size()).addVerts(vertices, indices);
    if (m_recording) {
        m_recording->addTriangles(*m_texture, colorMatrix, bounds);
        m_recording->addPrimitive(vertices, indices);
    }
    return true;
}

void UiRenderer::replayTriangles(const RenderRecord& record, const RenderRecord::Op& op)
{
    // As `drawText` does: a new batch is sought for the first primitive, and when the batch is full.
    VertexCache* batch = nullptr;
    for (const RenderRecord::Primitive& primitive : record.getPrimitives(op)) {
        if (!batch || !batch->hasRoomFor(primitive.vertexCount, primitive.indexCount))
            batch = &batchFor(*op.texture, op.matrix, op.bounds, primitive.vertexCount, primitive.indexCount);
        batch->addVerts(record.getVertices(primitive), record.getIndices(primitive));
    }
}

bool UiRenderer::isContext(const RenderRecord::Context& context, Point origin, IStyle::STATE state) const
{
    if (context.origin != origin || context.state != state || context.epoch != m_epoch ||
        context.transformed != (m_transformDepth > 0) || context.tint != m_tint ||
        context.colorTransform != m_colorTransform)
        return false;
    const std::optional<Rect> clip = UiSystem::getInstance().getCurrentClip();
    return context.clip == clip;
}

RenderRecord::Context UiRenderer::getContext(Point origin, IStyle::STATE state) const
{
    return {origin, state, m_tint, m_colorTransform, UiSystem::getInstance().getCurrentClip(), m_transformDepth > 0,
            m_epoch};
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
        if (setTexture(glyph.texture.get()) || !batch || !batch->hasRoomFor(vertices.size(), kQuadIndices.size())) {
            const Matrix& colorMatrix = resolvedColorMatrix();
            batch = &batchFor(*m_texture, colorMatrix, bounds, vertices.size(), kQuadIndices.size());
            if (m_recording)
                m_recording->addTriangles(*m_texture, colorMatrix, bounds);
        }
        batch->addVerts(vertices, kQuadIndices);
        if (m_recording)
            m_recording->addPrimitive(vertices, kQuadIndices);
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
    if (m_recording)
        m_recording->markUnreplayable();
    flushBatches();
}

void UiRenderer::flushBatches()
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
