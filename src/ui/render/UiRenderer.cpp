#include "ui/render/UiRenderer.h"

#include "engine/TextRenderer.h"
#include "ui/UiSystem.h"
#include "ui/render/FrameWatching.h"
#include "ui/resources/UiResMgr.h"

#include <cstring>

namespace {

constexpr auto& kQuadIndices = VertexCache::kQuadIndices;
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

/// On a tape: the batch's index, with these bits when it was opened then, and when the triangles went on from a full
/// batch.
constexpr uint8_t kOpened = 0x80;
constexpr uint8_t kContinued = 0x40;
constexpr uint8_t kIndex = 0x3f;

}  // namespace

bool UiRenderer::canWatch()
{
    return kWatchingFrames;
}

void UiRenderer::beginDrawingAfresh()
{
    flushBatches();
    m_keptBatchCount = m_renderBatchCount;
    m_drawingAfresh = true;
    // Left as it is: what windows keep stays valid for the frames to come.
    m_keptKeeping = std::exchange(m_keeping, false);
}

void UiRenderer::endDrawingAfresh()
{
    flushBatches();
    m_drawingAfresh = false;
    m_keeping = m_keptKeeping;
    m_renderBatchCount = m_keptBatchCount;
}

void UiRenderer::setBatchTape(BatchTape* tape, TapeMode mode)
{
    m_tape = tape;
    m_tapeMode = mode;
    m_playingTape = tape && mode == TapeMode::PLAY;
    m_anyRedrawn = false;
    m_redrawing = false;
    m_tapeBroken = false;
    m_batchesAsTaped = true;
    m_tapePosition = 0;
    m_deviationCount = 0;
    if (tape && mode == TapeMode::RECORD)
        tape->choices.clear();
    if (tape && mode != TapeMode::PLAY)
        tape->nodes.clear();
}

bool UiRenderer::endBatchTape()
{
    bool described = true;
    if (m_playingTape && m_tape->endings.size() == m_openBatches) {
        // What the batches cover is known from the first time, and what was drawn afresh since comes on top.
        for (size_t i = 0; i < m_openBatches; ++i) {
            auto& [coverage, reach] = m_tape->endings[i];
            for (const Deviation& deviation : std::span(m_deviations).first(m_deviationCount)) {
                if (deviation.batch == i) {
                    coverage.add(deviation.bounds);
                    reach.include(deviation.bounds);
                }
            }
            std::tie(m_batches[i].coverage(), m_reaches[i]) = m_tape->endings[i];
        }
    } else if (m_playingTape) {
        flushBatches();
    } else if (m_tape && m_tapeBroken) {
        described = false;
    } else if (m_tape) {
        m_tape->endings.clear();
        for (size_t i = 0; i < m_openBatches; ++i)
            m_tape->endings.emplace_back(m_batches[i].coverage(), m_reaches[i]);
    }
    m_tape = nullptr;
    m_tapeMode = TapeMode::RECORD;
    m_playingTape = false;
    m_redrawing = false;
    m_deviationCount = 0;
    return described;
}

void UiRenderer::breakBatchTape()
{
    if (!m_tape)
        return;
    // What the batches cover is not known while a tape plays.
    if (std::exchange(m_playingTape, false))
        flushBatches();
    m_tapeBroken = true;
}

void UiRenderer::noteNodes(const IWindow& window, uint32_t layer, bool drew)
{
    if (m_tape && m_tapeMode != TapeMode::PLAY)
        m_tape->nodes.push_back({&window, layer, drew});
}

void UiRenderer::beginTransform()
{
    if (m_transformDepth++ > 0 || !m_tape)
        return;
    m_heldTape = std::exchange(m_tape, nullptr);
    m_heldPlaying = std::exchange(m_playingTape, false);
}

void UiRenderer::endTransform()
{
    if (--m_transformDepth > 0 || !m_heldTape)
        return;
    m_tape = std::exchange(m_heldTape, nullptr);
    m_playingTape = m_heldPlaying;
}

uint32_t UiRenderer::getTapePosition() const
{
    if (m_tape && m_tapeMode == TapeMode::RECORD)
        return static_cast<uint32_t>(m_tape->choices.size());
    return static_cast<uint32_t>(m_tapePosition);
}

void UiRenderer::beginRedraw()
{
    m_redrawing = m_tape && m_tapeMode == TapeMode::PATCH;
    m_redrawn.clear();
    m_anyRedrawn = m_anyRedrawn || m_redrawing;
}

uint32_t UiRenderer::endRedraw(uint32_t oldLength)
{
    if (!std::exchange(m_redrawing, false))
        return oldLength;
    if (m_tapeBroken)
        return static_cast<uint32_t>(m_redrawn.size());
    std::vector<uint8_t>& choices = m_tape->choices;
    const auto at = choices.begin() + static_cast<ptrdiff_t>(m_tapePosition);
    // The batches are those that the tape speaks of only while what was drawn afresh went where its forerunner went
    // and opened none.
    m_batchesAsTaped = m_batchesAsTaped && std::ranges::equal(m_redrawn, std::span(at, at + oldLength)) &&
                       std::ranges::none_of(m_redrawn, [](uint8_t choice) { return (choice & kOpened) != 0; });
    const size_t kept = std::min<size_t>(oldLength, m_redrawn.size());
    if (m_redrawn.size() > oldLength)
        choices.insert(at + oldLength, m_redrawn.begin() + static_cast<ptrdiff_t>(oldLength), m_redrawn.end());
    else
        choices.erase(at + static_cast<ptrdiff_t>(kept), at + oldLength);
    std::copy_n(m_redrawn.begin(), kept, choices.begin() + static_cast<ptrdiff_t>(m_tapePosition));
    m_tapePosition += m_redrawn.size();
    return static_cast<uint32_t>(m_redrawn.size());
}

bool UiRenderer::playRest(const RenderRecord& record, size_t from)
{
    if (!m_tape || m_tapeMode != TapeMode::PATCH || m_tapeBroken || !m_batchesAsTaped ||
        !isRestAsTaped(record, static_cast<uint32_t>(from)))
        return false;
    m_playingTape = true;
    return true;
}

bool UiRenderer::isRestAsTaped(const RenderRecord& record, uint32_t from) const
{
    using Kind = RenderRecord::Kind;
    using Range = RenderRecord::Range;
    const std::vector<uint8_t>& choices = m_tape->choices;
    size_t position = m_tapePosition;
    size_t open = m_openBatches;
    // What the batches opened from here on are for.
    std::array<const RenderRecord::TrianglesOp*, std::tuple_size_v<decltype(m_batches)>> opened{};
    size_t vertices = 0;
    size_t indices = 0;
    // Once a clip comes, the batches are drawn, and with them what was drawn afresh.
    bool clipped = false;
    // Triangles that go into a batch before the one that took what was drawn afresh must not lie under it.
    const auto apart = [this](const Bounds& bounds, size_t index) {
        return std::ranges::none_of(std::span(m_deviations).first(m_deviationCount), [&](const Deviation& deviation) {
            return deviation.batch > index && deviation.bounds.overlaps(bounds);
        });
    };
    const auto takeOps = [&](uint32_t first, uint32_t end) {
        for (const RenderRecord::Op& op : record.getOps(first, end)) {
            if (op.kind == Kind::WINDOW || op.kind == Kind::NODES)
                return false;
            if (op.kind == Kind::PUSH_CLIP || op.kind == Kind::POP_CLIP) {
                clipped = true;
                return true;
            }
            if (op.kind != Kind::TRIANGLES)
                continue;
            const auto& triangles = static_cast<const RenderRecord::TrianglesOp&>(op);
            if (triangles.vertexCount == 0)
                continue;
            if (position >= choices.size())
                return false;
            const uint8_t choice = choices[position++];
            if ((choice & kContinued) != 0)
                return false;
            if ((choice & kOpened) != 0) {
                // A batch opened then for what an earlier batch of the same texture and colours might take now, since
                // what lay between may be gone: only a search tells.
                if (open == m_batches.size() || opensAgain(triangles, std::span(opened).first(open - m_openBatches)))
                    return false;
                opened[open - m_openBatches] = &triangles;
            }
            if (!apart(triangles.bounds, (choice & kOpened) != 0 ? open++ : choice & kIndex))
                return false;
            vertices += triangles.vertexCount;
            indices += triangles.getBatchIndexCount();
        }
        return true;
    };
    // A range that opens no batch and fills none up takes a choice for each op that it has with triangles, and is
    // taken as a whole: whatever batches they went into, its triangles lie within its bounds. Where no choice left
    // opens a batch or goes on from a full one, a range is told apart from all that was drawn afresh at a glance.
    Bounds afresh;
    for (const Deviation& deviation : std::span(m_deviations).first(m_deviationCount))
        afresh.include(deviation.bounds);
    uint8_t marks = 0;
    for (const uint8_t choice : std::span(choices).subspan(std::min(position, choices.size())))
        marks |= choice;
    const bool unmarked = (marks & (kOpened | kContinued)) == 0;
    const auto takeRange = [&](const Range& range) {
        if (!range.plain || position > choices.size() || choices.size() - position < range.runs)
            return takeOps(range.firstOp, range.endOp);
        const auto taken = std::span(choices).subspan(position, range.runs);
        if (unmarked && !range.bounds.overlaps(afresh)) {
            position += taken.size();
            vertices += range.vertexCount;
            indices += range.batchIndexCount;
            return true;
        }
        uint8_t rangeMarks = 0;
        uint8_t earliest = kIndex;
        for (const uint8_t choice : taken) {
            rangeMarks |= choice;
            earliest = std::min<uint8_t>(earliest, choice & kIndex);
        }
        if ((rangeMarks & (kOpened | kContinued)) != 0)
            return takeOps(range.firstOp, range.endOp);
        position += taken.size();
        vertices += range.vertexCount;
        indices += range.batchIndexCount;
        return taken.empty() || apart(range.bounds, earliest);
    };
    const std::span<const Range> ranges = record.getRanges();
    uint32_t op = from;
    for (auto later = std::ranges::lower_bound(ranges, from, {}, &Range::firstOp); later != ranges.end() && !clipped;
         ++later) {
        if ((op != later->firstOp && !takeOps(op, later->firstOp)) || (!clipped && !takeRange(*later)))
            return false;
        op = later->endOp;
    }
    if (!clipped && !takeOps(op, record.getEnd()))
        return false;
    // With room for all that comes before the batches are next drawn, no batch fills up, as none did then.
    return std::ranges::all_of(std::span(m_batches).first(m_openBatches),
                               [&](const VertexCache& batch) { return batch.hasRoomFor(vertices, indices); }) &&
           std::ranges::none_of(std::span(choices).subspan(std::min(position, choices.size())),
                                [](uint8_t choice) { return (choice & kContinued) != 0; });
}

bool UiRenderer::opensAgain(const RenderRecord::TrianglesOp& op,
                            std::span<const RenderRecord::TrianglesOp* const> openedSince) const
{
    Matrix scratch;
    const Matrix& matrix = op.getMatrix(scratch);
    return std::ranges::any_of(std::span(m_batches).first(m_openBatches),
                               [&](const VertexCache& batch) { return batch.paintsWith(*op.texture, matrix); }) ||
           std::ranges::any_of(openedSince, [&](const RenderRecord::TrianglesOp* earlier) {
               Matrix earlierScratch;
               return earlier->texture == op.texture && earlier->getMatrix(earlierScratch) == matrix;
           });
}

VertexCache& UiRenderer::openBatch(engine::Texture& texture, const Matrix& colorMatrix)
{
    const size_t index = m_openBatches++;
    m_batches[index].begin(texture, colorMatrix);
    m_textures[index] = &texture;
    m_reaches[index] = {};
    return m_batches[index];
}

void UiRenderer::useBatch(size_t index, const Bounds& bounds)
{
    m_batches[index].coverage().add(bounds);
    m_reaches[index].include(bounds);
}

VertexCache* UiRenderer::takeFromTape(engine::Texture& texture, const Matrix& colorMatrix)
{
    if (m_tapePosition >= m_tape->choices.size())
        return nullptr;
    const uint8_t choice = m_tape->choices[m_tapePosition++];
    const size_t index = choice & kIndex;
    if ((choice & kOpened) == 0)
        return index < m_openBatches ? &m_batches[index] : nullptr;
    if (m_openBatches == m_batches.size())
        flushBatches();
    if (index != m_openBatches)
        return nullptr;
    return &openBatch(texture, colorMatrix);
}

VertexCache* UiRenderer::takeCheckedFromTape(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds,
                                             size_t vertexCount, size_t indexCount, bool continued)
{
    if (m_tapePosition >= m_tape->choices.size())
        return nullptr;
    const uint8_t choice = m_tape->choices[m_tapePosition++];
    // Triangles that went on from a full batch then and not now, or the other way round: the tape is out of step.
    if (((choice & kContinued) != 0) != continued)
        return nullptr;
    const size_t index = choice & kIndex;
    VertexCache* batch = nullptr;
    if ((choice & kOpened) != 0) {
        // Once the batches or what they cover differ from the tape's, an earlier one may take what had to go into a
        // batch of its own then: a tape that opens one anyway costs a draw call in every frame that plays it.
        if (findBatch(texture, colorMatrix, bounds, vertexCount, indexCount) != m_openBatches)
            return nullptr;
        if (m_openBatches == m_batches.size())
            flushBatches();
        if (index != m_openBatches)
            return nullptr;
        batch = &openBatch(texture, colorMatrix);
    } else {
        if (index >= m_openBatches)
            return nullptr;
        batch = &m_batches[index];
        // Equal bits will do: a tape that no longer holds costs a search, not a wrong picture.
        if (!m_batchesAsTaped &&
            (m_textures[index] != &texture || std::memcmp(&batch->getColorMatrix(), &colorMatrix, sizeof(Matrix)) != 0))
            return nullptr;
        if (!batch->hasRoomFor(vertexCount, indexCount))
            return nullptr;
        // What was drawn afresh into a later batch would now lie under it.
        for (const Deviation& deviation : std::span(m_deviations).first(m_deviationCount)) {
            if (deviation.batch > index && deviation.bounds.overlaps(bounds))
                return nullptr;
        }
        // Once the batches differ from the tape's, a later one may hold what was drawn before and stood apart then,
        // as when a clip that flushed them is gone: the choice holds only if no later batch holds anything below it.
        for (size_t later = index + 1; !m_batchesAsTaped && later < m_openBatches; ++later) {
            if (m_reaches[later].overlaps(bounds) && m_batches[later].coverage().mayOverlap(bounds))
                return nullptr;
        }
    }
    useBatch(index, bounds);
    return batch;
}

size_t UiRenderer::findBatch(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds,
                             size_t vertexCount, size_t indexCount)
{
    size_t chosen = m_openBatches;
    // The earliest batch that will do: the later ones are then free for what comes to lie on top of this.
    for (size_t i = m_openBatches; i-- > 0;) {
        VertexCache& batch = m_batches[i];
        if (m_textures[i] == &texture && batch.paintsWith(texture, colorMatrix) &&
            batch.hasRoomFor(vertexCount, indexCount))
            chosen = i;
        // Most batches lie nowhere near: one box tells.
        if (i == 0 || (m_reaches[i].overlaps(bounds) && batch.coverage().mayOverlap(bounds)))
            break;
    }
    return chosen;
}

VertexCache& UiRenderer::batchFor(engine::Texture& texture, const Matrix& colorMatrix, const Bounds& bounds,
                                  size_t vertexCount, size_t indexCount, bool continued)
{
    if (m_playingTape) {
        if (VertexCache* taped = takeFromTape(texture, colorMatrix))
            return *taped;
        // The run did not repeat after all. The coverage of the batches is unknown: those open are drawn, and the tape
        // is made again in the next run.
        m_playingTape = false;
        m_tapeBroken = true;
        flushBatches();
    }
    if (m_tape && m_tapeMode == TapeMode::PATCH && !m_tapeBroken && !m_redrawing) {
        // Up to the first window drawn afresh, the run is what it was.
        VertexCache* taken = m_anyRedrawn
                                 ? takeCheckedFromTape(texture, colorMatrix, bounds, vertexCount, indexCount, continued)
                                 : takeFromTape(texture, colorMatrix);
        if (taken && !m_anyRedrawn)
            useBatch(static_cast<size_t>(taken - m_batches.data()), bounds);
        if (taken)
            return *taken;
        // What the batches cover is known, as each choice was searched for or checked: the rest of the run is searched
        // for, and the tape made again in the next run.
        m_tapeBroken = true;
    }
    size_t index = findBatch(texture, colorMatrix, bounds, vertexCount, indexCount);
    uint8_t choice = continued ? kContinued : 0;
    if (index == m_openBatches) {
        if (m_openBatches == m_batches.size())
            flushBatches();
        index = m_openBatches;
        openBatch(texture, colorMatrix);
        choice |= kOpened;
    }
    VertexCache* const chosen = &m_batches[index];
    choice |= static_cast<uint8_t>(index);
    if (m_tape && !m_tapeBroken) {
        if (m_tapeMode == TapeMode::PATCH) {
            m_redrawn.push_back(choice);
            if (m_deviationCount == m_deviations.size())
                m_tapeBroken = true;
            else
                m_deviations[m_deviationCount++] = {bounds, index};
        } else {
            m_tape->choices.push_back(choice);
        }
    }
    useBatch(index, bounds);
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
    addVerts(batchFor(*m_texture, colorMatrix, bounds, vertices.size(), indices.size()), vertices, indices);
    if (m_recording) {
        m_recording->addTriangles(*m_texture, colorMatrix, bounds);
        m_recording->addPrimitive(vertices, indices);
    }
    return true;
}

VertexCache* UiRenderer::takeAsTaped(size_t vertexCount, size_t indexCount, const Bounds& bounds)
{
    // Up to the first window drawn afresh, a patched run is what it was too, and what the batches cover is kept for
    // what is searched for after it.
    const bool patching =
        !m_playingTape && m_tape && m_tapeMode == TapeMode::PATCH && !m_tapeBroken && !m_redrawing && !m_anyRedrawn;
    if ((!m_playingTape && !patching) || m_tapePosition >= m_tape->choices.size())
        return nullptr;
    const uint8_t choice = m_tape->choices[m_tapePosition];
    const size_t index = choice & kIndex;
    if ((choice & (kOpened | kContinued)) != 0 || index >= m_openBatches ||
        !m_batches[index].hasRoomFor(vertexCount, indexCount))
        return nullptr;
    ++m_tapePosition;
    if (patching)
        useBatch(index, bounds);
    return &m_batches[index];
}

void UiRenderer::replayTriangles(const RenderRecord::TrianglesOp& op)
{
    const std::span<const Vertex> vertices = op.getVertices();
    if (vertices.empty())
        return;
    // Most triangles go where the tape says, into a batch that has room for all of them: no batch is sought, and the
    // colour matrix is needed only to open one.
    if (VertexCache* batch = takeAsTaped(vertices.size(), op.getBatchIndexCount(), op.bounds)) {
        if (kWatchingFrames && m_watcher) {
            Matrix scratch;
            m_watcher->queued(*op.texture, op.getMatrix(scratch), vertices,
                              op.holdsQuads() ? std::span<const uint16_t>() : op.getIndices());
        }
        if (op.holdsQuads())
            batch->addQuads(vertices);
        else
            batch->addVerts(vertices, op.getIndices());
        return;
    }
    Matrix scratch;
    const Matrix& matrix = op.getMatrix(scratch);
    if (kWatchingFrames && m_watcher)
        m_watcher->queued(*op.texture, matrix, vertices,
                          op.holdsQuads() ? std::span<const uint16_t>() : op.getIndices());
    if (!op.holdsQuads()) {
        batchFor(*op.texture, matrix, op.bounds, vertices.size(), op.indexCount).addVerts(vertices, op.getIndices());
        return;
    }
    // As `drawText` does: a new batch is sought for the first quad, and when the batch is full.
    VertexCache* batch = &batchFor(*op.texture, matrix, op.bounds, 4, kQuadIndices.size());
    for (size_t first = 0;;) {
        const size_t quads = std::min(batch->getQuadRoom(), (vertices.size() - first) / 4);
        batch->addQuads(vertices.subspan(first, 4 * quads));
        first += 4 * quads;
        if (first == vertices.size())
            return;
        batch = &batchFor(*op.texture, matrix, op.bounds, 4, kQuadIndices.size(), true);
    }
}

void UiRenderer::addVerts(VertexCache& batch, std::span<const Vertex> vertices, std::span<const uint16_t> indices)
{
    batch.addVerts(vertices, indices);
    if (kWatchingFrames && m_watcher)
        m_watcher->queued(*batch.getTexture(), batch.getColorMatrix(), vertices, indices);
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
        const bool newTexture = setTexture(glyph.texture.get());
        if (newTexture || !batch || !batch->hasRoomFor(vertices.size(), kQuadIndices.size())) {
            const Matrix& colorMatrix = resolvedColorMatrix();
            batch = &batchFor(*m_texture, colorMatrix, bounds, vertices.size(), kQuadIndices.size(),
                              !newTexture && batch != nullptr);
            if (m_recording)
                m_recording->addTriangles(*m_texture, colorMatrix, bounds);
        }
        addVerts(*batch, vertices, kQuadIndices);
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
    // What is drawn lies under all that comes.
    m_deviationCount = 0;
    for (VertexCache& batch : std::span(m_batches).first(std::exchange(m_openBatches, 0))) {
        if (kWatchingFrames && m_drawingAfresh) {
            batch.reset();
            continue;
        }
        const auto name = batch.needsColorMatrix() ? UiResMgr::SHADER_UI_ADVANCE : UiResMgr::SHADER_NORMAL;
        if (engine::ShaderProgram* program = UiResMgr::getInstance().findShaderProgram(name)) {
            batch.draw(*program);
            ++m_renderBatchCount;
        }
        batch.reset();
    }
}
