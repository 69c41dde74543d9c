#include "ui/IWindow.h"

#include "engine/Graphics.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/IGraphicsStyle.h"

namespace {

/// Records of at most this many ops and no window are copied into their parents' records, which then draw them with
/// no visit to the window.
constexpr size_t kCopiedUpTo = 8;

/// Copies one op that is not a window.
void copyOp(const RenderRecord& from, const RenderRecord::Op& op, RenderRecord& into)
{
    switch (op.kind) {
    case RenderRecord::Kind::TRIANGLES:
        into.addTriangles(*op.texture, op.matrix, op.bounds);
        for (const RenderRecord::Primitive& primitive : from.getPrimitives(op))
            into.addPrimitive(from.getVertices(primitive), from.getIndices(primitive));
        break;
    case RenderRecord::Kind::PUSH_CLIP: into.addClip(op.clip); break;
    case RenderRecord::Kind::POP_CLIP: into.addClipEnd(); break;
    case RenderRecord::Kind::TINT: into.addTint(op.tint); break;
    case RenderRecord::Kind::COLOR_TRANSFORM:
        into.addColorTransform(op.hasMatrix ? std::optional(op.matrix) : std::nullopt);
        break;
    case RenderRecord::Kind::WINDOW: break;
    }
}

bool isCopiedWhole(const RenderRecord& record)
{
    const auto ops = record.getOps();
    return record.isWhole() && record.isSealed() && ops.size() <= kCopiedUpTo &&
           std::ranges::none_of(ops, [](const RenderRecord::Op& op) { return op.kind == RenderRecord::Kind::WINDOW; });
}

}  // namespace

void IWindow::systemRender(Point origin, IStyle::STATE state)
{
    if (!isShown())
        return;
    UiRenderer& renderer = UiRenderer::getInstance();
    // What this window draws goes into its own record, if into any.
    RenderRecord* const outer = renderer.setRecording(nullptr);
    const uint64_t generation = m_record.getGeneration();
    const bool seen = renderOrReplay(origin, state);
    renderer.setRecording(outer);
    // A record made while the parent's was drawn again is news to the parent: it takes it in in the next frame.
    if (!outer && m_parent && m_record.isWhole() && m_record.getGeneration() != generation)
        m_parent->invalidateRender();
    if (!outer || !seen)
        return;
    if (outer->isWhole() && isCopiedWhole(m_record)) {
        for (const RenderRecord::Op& op : m_record.getOps())
            copyOp(m_record, op, *outer);
        outer->addArea(m_record.getArea());
    } else {
        outer->addWindow(*this, origin, state, m_record.isWhole() ? &m_record : nullptr);
    }
}

bool IWindow::keepsWholeRecord()
{
    if (m_retention == Retention::UNKNOWN)
        m_retention = retainsDrawing() ? Retention::RETAINS : Retention::DRAWS_AFRESH;
    // Nodes and matrices draw through the engine.
    return m_retention == Retention::RETAINS && m_nodes.empty() && !m_transform && m_rotation == 0 &&
           m_scale == Point{1, 1};
}

bool IWindow::isInSight(const RenderRecord& record)
{
    return !record.isSealed() || record.getContext().transformed ||
           UiSystem::getInstance().isInSight(record.getBounds());
}

bool IWindow::renderOrReplay(Point origin, IStyle::STATE given)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    if (!keepsWholeRecord() || !renderer.isKeeping()) {
        // It may still keep which children it drew.
        if (m_record.isWhole())
            m_record.forgetWhole();
        renderNow(origin, given);
        return true;
    }
    if (!m_renderStale && m_record.isWhole() && m_record.isReplayable() &&
        renderer.isContext(m_record.getContext(), origin, given)) {
        if (!isInSight(m_record))
            return false;
        replay(m_record);
        return true;
    }
    if (m_renderStale) {
        // What has just changed may well change again: it is kept once it has stood still for a frame, so that a new
        // or moving window costs no more than drawing it. Drawing its children afresh leaves it no longer stale.
        if (m_record.isWhole())
            m_record.forgetWhole();
        renderNow(origin, given);
        return true;
    }
    if (!renderer.mayBeginRecord()) {
        renderNow(origin, given);
        return true;
    }
    m_record.begin(renderer.getContext(origin, given), true);
    renderer.setRecording(&m_record);
    renderNow(origin, given);
    renderer.setRecording(nullptr);
    return isInSight(m_record);
}

void IWindow::renderNow(Point origin, IStyle::STATE state)
{
    // Being disabled is inherited; being pressed is not.
    if (state == IStyle::STATE::DISABLED || !isEnable())
        state = IStyle::STATE::DISABLED;
    else
        state = isTouched() ? IStyle::STATE::DOWN : IStyle::STATE::NORMAL;

    const bool transformed = transform(origin);
    const CLIP_INFO_tag clip = getScreenClipInfo();
    if (clip.clip)
        UiSystem::getInstance().pushClipInfo(clip);

    preRender(origin, state);
    renderTinted(origin, state);

    if (clip.clip)
        UiSystem::getInstance().popClipInfo();
    if (transformed)
        revertTransform();
}

namespace {

/// A kept drawing with those of its unchanged windows copied in, so that drawing it again reads one run of memory.
struct FlatRecord {
    const RenderRecord* source = nullptr;
    uint64_t generation = 0;
    uint64_t lastUse = 0;
    bool built = false;
    RenderRecord record;
    /// Where its triangles went when it was drawn with no batch open, if it holds no window that draws afresh.
    UiRenderer::BatchTape tape;
    bool taped = false;
};

/// Records with fewer ops gain little from flattening.
constexpr size_t kFlattenFrom = 16;

/// Only the records that frames begin with are flattened, and only once they have come twice unchanged, so that a
/// screen that changes in every frame copies nothing.
std::array<FlatRecord, 8>& flatRecords()
{
    static std::array<FlatRecord, 8> records;
    return records;
}

int g_replayDepth = 0;
uint64_t g_flatUses = 0;

}  // namespace

void IWindow::replay(const RenderRecord& record)
{
    const auto replayOps = [this](const RenderRecord& ops) {
        ++g_replayDepth;
        UiRenderer& renderer = UiRenderer::getInstance();
        UiSystem& ui = UiSystem::getInstance();
        for (const RenderRecord::Op& op : ops.getOps()) {
            switch (op.kind) {
            case RenderRecord::Kind::TRIANGLES: renderer.replayTriangles(ops, op); break;
            case RenderRecord::Kind::WINDOW: replayWindow(op); break;
            case RenderRecord::Kind::PUSH_CLIP: ui.pushClipInfo({true, op.clip}); break;
            case RenderRecord::Kind::POP_CLIP: ui.popClipInfo(); break;
            case RenderRecord::Kind::TINT: renderer.setTintColor(op.tint); break;
            case RenderRecord::Kind::COLOR_TRANSFORM:
                renderer.setColorTransform(op.hasMatrix ? std::optional(op.matrix) : std::nullopt);
                break;
            }
        }
        ui.addArea(ops.getArea());
        --g_replayDepth;
    };
    // With a window that draws afresh in it, a copy would save little and cost as much as the frame.
    if (g_replayDepth > 0 || record.getOps().size() < kFlattenFrom || !record.isSealed()) {
        replayOps(record);
        return;
    }

    std::array<FlatRecord, 8>& flats = flatRecords();
    const auto found = std::ranges::find_if(flats, [&record](const FlatRecord& flat) {
        return flat.source == &record && flat.generation == record.getGeneration();
    });
    if (found != flats.end() && found->built) {
        found->lastUse = ++g_flatUses;
        UiRenderer& renderer = UiRenderer::getInstance();
        const bool repeats = found->record.isSealed() && !renderer.hasOpenBatches();
        renderer.setBatchTape(repeats ? &found->tape : nullptr, found->taped);
        replayOps(found->record);
        renderer.endBatchTape();
        found->taped = found->taped || repeats;
        return;
    }
    replayOps(record);
    FlatRecord& flat = found != flats.end() ? *found : *std::ranges::min_element(flats, {}, &FlatRecord::lastUse);
    flat.lastUse = ++g_flatUses;
    flat.built = found != flats.end();
    flat.taped = false;
    flat.source = &record;
    flat.generation = record.getGeneration();
    if (!flat.built)
        return;

    // What `replayWindow` would draw from a window's own record goes in; the rest stays a window.
    const auto flatten = [](const auto& self, const RenderRecord& from, RenderRecord& into) -> void {
        for (const RenderRecord::Op& op : from.getOps()) {
            if (op.kind != RenderRecord::Kind::WINDOW)
                copyOp(from, op, into);
            else if (const IWindow* window = op.window; !window->m_renderStale && window->m_record.isWhole() &&
                                                        window->m_record.getGeneration() == op.generation)
                self(self, window->m_record, into);
            else
                into.addWindow(*op.window, op.origin, op.state, nullptr);
        }
        into.addArea(from.getArea());
    };
    flat.record.begin(record.getContext(), record.isWhole());
    flatten(flatten, record, flat.record);
}

void IWindow::replayWindow(const RenderRecord::Op& op)
{
    IWindow* window = op.window;
    // A window that left this one made it stale; one that went may be gone.
    if (m_renderStale && !findChild(window))
        return;
    // Unchanged since `op` was kept, it would make the same record again.
    if (!window->m_renderStale && window->m_record.isWhole() && window->m_record.getGeneration() == op.generation)
        window->replay(window->m_record);
    else
        window->systemRender(op.origin, op.state);
}

void IWindow::renderTinted(Point origin, IStyle::STATE state)
{
    if (m_tint == UiRenderer::DEFAULT_COLOR) {
        renderRecolored(origin, state);
        return;
    }
    UiRenderer& renderer = UiRenderer::getInstance();
    const Color outerTint = renderer.getTintColor();
    const auto setTint = [&](Color tint) {
        renderer.setTintColor(tint);
        if (RenderRecord* record = renderer.getRecording())
            record->addTint(tint);
    };
    setTint(m_tint);
    renderRecolored(origin, state);
    setTint(outerTint);
}

void IWindow::renderRecolored(Point origin, IStyle::STATE state)
{
    if (!m_colorTransform) {
        renderContent(origin, state);
        return;
    }
    UiRenderer& renderer = UiRenderer::getInstance();
    const std::optional<Matrix> outerTransform = renderer.getColorTransform();
    const auto setTransform = [&](const std::optional<Matrix>& transform) {
        renderer.setColorTransform(transform);
        if (RenderRecord* record = renderer.getRecording())
            record->addColorTransform(transform);
    };
    setTransform(*m_colorTransform);
    renderContent(origin, state);
    setTransform(outerTransform);
}

void IWindow::renderContent(Point origin, IStyle::STATE state)
{
    render(origin, state);
    systemRenderChildren(origin, state);
    postRender(origin, state);
}

bool IWindow::transform(Point origin) const
{
    if (m_rotation == 0 && m_scale == Point{1, 1} && !m_transform)
        return false;

    const Point anchor{m_size.width * m_anchor.x, m_size.height * m_anchor.y};
    const Point pivot = CoordinateUtil::uiPosition2ScenePosition(origin + m_position + anchor);

    UiRenderer::getInstance().flush();
    UiRenderer::getInstance().beginTransform();
    engine::MatrixStack& modelView = engine::Graphics::getInstance().modelView();
    modelView.push();
    modelView.translate(pivot.x, pivot.y);
    modelView.scale(m_scale.x, m_scale.y);
    modelView.rotate(m_rotation);
    if (m_transform)
        modelView.multiply(*m_transform);
    modelView.translate(-pivot.x, -pivot.y);
    return true;
}

void IWindow::revertTransform()
{
    UiRenderer::getInstance().flush();
    UiRenderer::getInstance().endTransform();
    engine::Graphics::getInstance().modelView().pop();
}

void IWindow::preRender(Point origin, IStyle::STATE /*state*/)
{
    if (!m_nodes.empty())
        renderNodes(origin, NODE_LAYER_FLAG_BACK);
}

void IWindow::render(Point origin, IStyle::STATE state)
{
    m_bgStyle->render(origin + m_position, m_size, state);
}

void IWindow::systemRenderChildren(Point origin, IStyle::STATE state)
{
    renderKeptChildrenIf(origin, state, [](const IWindow&) { return true; });
}

IWindow::KeptChildren IWindow::beginKeptChildren(Point origin, IStyle::STATE state)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    if (renderer.getRecording())
        return KeptChildren::IN_WHOLE_RECORD;
    if (!renderer.isKeeping())
        return KeptChildren::NOT_KEPT;
    const Point childOrigin = getChildOrigin(origin);
    if (!m_renderStale && !m_record.isWhole() && m_record.isReplayable() &&
        renderer.isContext(m_record.getContext(), childOrigin, state)) {
        replay(m_record);
        return KeptChildren::REPLAYED;
    }
    m_renderStale = false;
    m_record.begin(renderer.getContext(childOrigin, state), false);
    renderer.setRecording(&m_record);
    return KeptChildren::RECORDING;
}

void IWindow::endKeptChildren()
{
    UiRenderer::getInstance().setRecording(nullptr);
}

void IWindow::postRender(Point origin, IStyle::STATE /*state*/)
{
    if (!m_nodes.empty())
        renderNodes(origin, NODE_LAYER_FLAG_FRONT);
}
