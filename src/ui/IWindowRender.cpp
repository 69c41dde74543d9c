#include "ui/IWindow.h"

#include "engine/Graphics.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/render/FrameWatching.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/IGraphicsStyle.h"

namespace {

/// Records of at most this many ops and no window are copied into their parents' records, which then draw them with
/// no visit to the window.
constexpr size_t kCopiedUpTo = 8;

/// The window whose op in its parent's record the parent is patching now, if any.
const IWindow* g_patched = nullptr;

bool isCopiedWhole(const RenderRecord& record)
{
    return record.isWhole() && record.isSealed() && record.getOpCount() <= kCopiedUpTo && !record.holdsWindows();
}

}  // namespace

void IWindow::systemRender(Point origin, IStyle::STATE state)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    // What this window draws goes into its own record, if into any.
    RenderRecord* const outer = renderer.getRecording();
    // A ranged record keeps a place also for a child that draws nothing now, for when it changes.
    const bool ranged = outer && outer->isRanged();
    if (ranged) {
        m_placeIndex = static_cast<uint32_t>(outer->getRanges().size());
        m_placeIn = outer->getGeneration();
        outer->beginRange(*this, origin, state);
    }
    if (isShown() && !(renderer.isClipShut() && isShutOut()))
        renderInto(outer, origin, state);
    if (ranged)
        outer->endRange();
}

void IWindow::renderInto(RenderRecord* outer, Point origin, IStyle::STATE state)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    renderer.setRecording(nullptr);
    const uint64_t generation = m_record.getGeneration();
    const bool shut = renderer.isClipShut();
    const uint64_t nodesDrawn = s_nodesDrawn;
    const bool seen = renderOrReplay(origin, state);
    renderer.setRecording(outer);
    // Whether it may be left out inside a clip that shows nothing is learnt there alone: the first frame in which the
    // clip round it shows nothing draws it.
    if (!shut) {
        m_drawnEpoch = 0;
    } else if (renderer.isKeeping()) {
        m_drewNodes = s_nodesDrawn != nodesDrawn;
        m_drawnEpoch = renderer.getEpoch();
    }
    const RenderRecord* const kept = getKeptForParent();
    // A record made while the parent's was drawn again is news to the parent: it takes it in in the next frame. One
    // that cannot be replayed is not: the parent draws the window afresh in any case. Nor is one that the parent is
    // patching into its op now.
    if (!outer && m_parent && kept && kept->isReplayable() && kept->getGeneration() != generation && this != g_patched)
        invalidateAbove();
    if (outer && !seen && kept && kept->getGeneration() != generation) {
        // It has drawn its record, and is left out of `outer` for lying out of sight: the frames that draw `outer`
        // again draw less than this one.
        renderer.breakBatchTape();
    }
    if (!outer || !seen)
        return;
    // After a window that draws afresh, what follows is drawn from its window's own record, which replaying checks.
    const bool copied = outer->isWhole() && outer->isSteady() && kept && isCopiedWhole(*kept);
    if (copied) {
        outer->addOps(*kept, 0, kept->getEnd());
        outer->addArea(kept->getArea());
    } else {
        outer->addWindow(*this, origin, state, kept, drawsSteadily());
    }
    if (!outer->isRanged())
        notePlace(*outer, !copied);
}

void IWindow::notePlace(const RenderRecord& outer, bool ownOp)
{
    // Drawn twice into one record, it cannot be patched in one place.
    const bool twice = m_placeIn == outer.getGeneration();
    m_placeIn = outer.getGeneration();
    m_placeIndex = ownOp && !twice ? 0 : kCopiedPlace;
}

bool IWindow::isShutOut() const
{
    // A clip holds all that is drawn inside it, whatever draws it: a window of any class, a node, a matrix. Drawn all
    // the same are a window that has changed, as drawing may be what takes the change in; one last drawn before the
    // renderer's epoch moved on, since a frame that recycles textures lets go of the images that it does not draw; and
    // one in which nodes were drawn, as a node may move on only while it is drawn.
    const UiRenderer& renderer = UiRenderer::getInstance();
    return renderer.isClipShut() && !m_renderStale && !m_belowChanged && !m_childChanged && !m_drewNodes &&
           renderer.isKeeping() && m_drawnEpoch == renderer.getEpoch();
}

bool IWindow::keepsWholeRecord()
{
    if (m_retention == Retention::UNKNOWN)
        m_retention = retainsDrawing() ? Retention::RETAINS : Retention::DRAWS_AFRESH;
    // A screen under a matrix draws afresh, as a record that a frame begins with is drawn as it lies.
    return m_retention == Retention::RETAINS && (m_parent || !hasMatrix());
}

bool IWindow::isInSight(const RenderRecord& record)
{
    if (!record.isSealed())
        return true;
    const UiSystem& ui = UiSystem::getInstance();
    if (!UiRenderer::getInstance().isTransformed())
        return ui.isInSight(record.getBounds());
    return ui.isInSight(record.getBounds(), engine::Graphics::getInstance().modelView().top());
}

bool IWindow::renderOrReplay(Point origin, IStyle::STATE given)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    if (!keepsWholeRecord() || !renderer.isKeeping()) {
        // It may still keep which children it drew. A frame drawn afresh to compare with leaves the record alone.
        if (m_record.isWhole() && (!kWatchingFrames || !renderer.isDrawingAfresh()))
            m_record.forgetWhole();
        renderNow(origin, given);
        return true;
    }
    const bool patched = isPatchedInPlace();
    if (!m_renderStale && (!m_belowChanged || patched) && m_record.isWhole() && m_record.isReplayable() &&
        renderer.isContext(m_record.getContext(), origin, given)) {
        // Its record lies under its own matrix, if it has one.
        const bool transformed = transform(origin);
        // What has changed may have come into sight.
        const bool hidden = !patched && !m_childChanged && !isInSight(m_record);
        if (!hidden)
            replay(m_record);
        if (transformed)
            revertTransform();
        return !hidden || mayComeIntoSightUnseen(transformed);
    }
    if (m_renderStale && (!m_children.empty() || m_record.getGeneration() == 0)) {
        // What has just changed may well change again: it is kept once it has stood still for a frame, so that a new
        // or moving window costs no more than drawing it. Drawing its children afresh leaves it no longer stale. A
        // window with no children costs little to keep at once, once it has been kept before: a new one waits for its
        // second frame, as the frame that shows a new page has enough to do.
        if (m_record.isWhole())
            m_record.forgetWhole();
        else if (m_record.getGeneration() == 0)
            m_record.begin(renderer.getContext(origin, given), false);  // Holds nothing, but counts as made.
        renderNow(origin, given);
        return true;
    }
    if (!renderer.mayBeginRecord()) {
        // A record that this frame has no room to make again no longer shows what the window draws: a parent that
        // draws the window now would take it for the window's, and replay it in the next frame.
        if (m_record.isWhole())
            m_record.forgetWhole();
        renderNow(origin, given);
        return true;
    }
    m_renderStale = false;
    m_belowChanged = false;
    m_childChanged = false;
    m_record.begin(renderer.getContext(origin, given), true, !m_parent);
    renderer.setRecording(&m_record);
    renderNow(origin, given);
    renderer.setRecording(nullptr);
    return mayComeIntoSightUnseen(hasMatrix()) || isInSight(m_record);
}

bool IWindow::mayComeIntoSightUnseen(bool ownMatrix)
{
    // A matrix that changes moves what it holds without a change to any record.
    return ownMatrix || UiRenderer::getInstance().isTransformed();
}

void IWindow::renderNow(Point origin, IStyle::STATE state)
{
    UiRenderer::Watcher* const watcher = kWatchingFrames ? UiRenderer::getInstance().getWatcher() : nullptr;
    if (watcher)
        watcher->beginWindow(*this);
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
    if (watcher)
        watcher->endWindow();
}

namespace {

/// A record that a frame begins with, and where its triangles went among the batches.
struct TopRecord {
    const RenderRecord* source = nullptr;
    uint64_t generation = 0;
    uint64_t lastUse = 0;
    int replays = 0;
    UiRenderer::BatchTape tape;
    /// The revision of the record that the tape describes, or 0: a tape is good only for the record as it was
    /// written or patched, and a record also changes in place in frames that leave the tape aside.
    uint64_t tapedRevision = 0;
    bool flattened = false;
};

/// Records with fewer ops gain little from flattening and keeping batch choices, unless they draw windows, whose own
/// records may hold any number.
constexpr size_t kFlattenFrom = 16;

std::array<TopRecord, 8>& topRecords()
{
    static std::array<TopRecord, 8> records;
    return records;
}

TopRecord& topRecordFor(const RenderRecord& record)
{
    static uint64_t uses = 0;
    std::array<TopRecord, 8>& tops = topRecords();
    auto found = std::ranges::find_if(tops, [&record](const TopRecord& top) {
        return top.source == &record && top.generation == record.getGeneration();
    });
    if (found == tops.end()) {
        found = std::ranges::min_element(tops, {}, &TopRecord::lastUse);
        found->source = &record;
        found->generation = record.getGeneration();
        found->replays = 0;
        found->tapedRevision = 0;
        found->flattened = false;
    }
    found->lastUse = ++uses;
    return *found;
}

int g_replayDepth = 0;

/// Whether a range from `from` on is marked changed.
bool hasChangedRange(RenderRecord& record, size_t from)
{
    return std::ranges::any_of(record.getRanges().subspan(from), &RenderRecord::Range::changed);
}

}  // namespace

bool IWindow::isPatchedInPlace() const
{
    return m_belowChanged && !m_parent && m_record.isRanged();
}

bool IWindow::isKeptAsIn(const RenderRecord::WindowOp& op) const
{
    return !m_renderStale && !m_belowChanged && !m_childChanged && m_record.isWhole() &&
           m_record.getGeneration() == op.generation;
}

bool IWindow::isSteadyAsIn(const RenderRecord::WindowOp& op) const
{
    // Under a matrix of its own it keeps its record for itself, and its parent's op does not name it.
    return drawsSteadily() && (isKeptAsIn(op) || (hasMatrix() && !m_renderStale && !m_belowChanged && !m_childChanged));
}

bool IWindow::flattensWhole(const RenderRecord::WindowOp& op)
{
    const IWindow& window = *op.window;
    if (!window.isKeptAsIn(op))
        return false;
    for (const RenderRecord::Op& inner : window.m_record.getOps()) {
        if (inner.kind == RenderRecord::Kind::WINDOW &&
            !flattensWhole(static_cast<const RenderRecord::WindowOp&>(inner)))
            return false;
    }
    return true;
}

void IWindow::flattenInto(const RenderRecord& from, uint32_t begin, uint32_t end, RenderRecord& into, bool whole)
{
    // What `replayWindow` would draw from a window's own record goes in, all of it or nothing: a window that draws
    // afresh stays in its parent's record, whose replay notices when drawing has removed it; the replay of a record
    // that it were copied into could not. Nothing goes in after a window that draws afresh, which may change those
    // after it while it is drawn. The ops between windows go in as they lie.
    uint32_t copied = begin;
    for (const RenderRecord::Op& op : from.getOps(begin, end)) {
        if (op.kind != RenderRecord::Kind::WINDOW)
            continue;
        into.addOps(from, copied, from.positionOf(op));
        copied = from.positionOf(op) + op.size;
        const auto& kept = static_cast<const RenderRecord::WindowOp&>(op);
        IWindow& window = *kept.window;
        if (into.isSteady() && (whole || flattensWhole(kept))) {
            flattenInto(window.m_record, 0, window.m_record.getEnd(), into, true);
            into.addArea(window.m_record.getArea());
        } else {
            into.addWindow(window, kept.origin, kept.getState(), window.isKeptAsIn(kept) ? &window.m_record : nullptr,
                           window.isSteadyAsIn(kept));
        }
    }
    into.addOps(from, copied, end);
}

namespace {

/// Where what windows draw is put together before it goes into a record that a frame begins with.
RenderRecord& scratchRecord(size_t which)
{
    static std::array<RenderRecord, 2> records;
    return records[which];
}

}  // namespace

void IWindow::flattenInPlace(RenderRecord& record)
{
    RenderRecord& flat = scratchRecord(0);
    flat.begin(record.getContext(), record.isWhole(), true);
    flat.addArea(record.getArea());
    uint32_t op = 0;
    for (const RenderRecord::Range& range : record.getRanges()) {
        flattenInto(record, op, range.firstOp, flat);
        flat.beginRange(*range.window, range.origin, range.state);
        flattenInto(record, range.firstOp, range.endOp, flat);
        flat.endRange();
        op = range.endOp;
    }
    flattenInto(record, op, record.getEnd(), flat);
    record.swapContent(flat);
}

void IWindow::replay(RenderRecord& record)
{
    if (g_replayDepth > 0 || !record.isRanged()) {
        // Cleared only when set: an unchanged window's memory is read, not written.
        if (m_childChanged) {
            m_childChanged = false;
            replayPatching(record);
        } else {
            replayOps(record, 0, record.getEnd());
        }
        UiSystem::getInstance().addArea(record.getArea());
        return;
    }
    const bool patching = std::exchange(m_belowChanged, false);
    ++g_replayDepth;
    replayTop(record, patching);
    --g_replayDepth;
}

void IWindow::replayOps(const RenderRecord& record, uint32_t from, uint32_t to)
{
    using Kind = RenderRecord::Kind;
    UiRenderer& renderer = UiRenderer::getInstance();
    UiSystem& ui = UiSystem::getInstance();
    ++g_replayDepth;
    for (const RenderRecord::Op& op : record.getOps(from, to)) {
        switch (op.kind) {
        case Kind::TRIANGLES: renderer.replayTriangles(static_cast<const RenderRecord::TrianglesOp&>(op)); break;
        case Kind::WINDOW: replayWindow(static_cast<const RenderRecord::WindowOp&>(op)); break;
        case Kind::PUSH_CLIP: ui.pushClipInfo({true, static_cast<const RenderRecord::ClipOp&>(op).clip}); break;
        case Kind::POP_CLIP: ui.popClipInfo(); break;
        case Kind::NODES: {
            const auto& nodes = static_cast<const RenderRecord::NodesOp&>(op);
            nodes.window->renderNodes(nodes.origin, nodes.getLayer());
            break;
        }
        case Kind::TINT: renderer.setTintColor(static_cast<const RenderRecord::TintOp&>(op).tint); break;
        case Kind::COLOR_TRANSFORM:
            renderer.setColorTransform(static_cast<const RenderRecord::ColorTransformOp&>(op).getTransform());
            break;
        case Kind::GAP: break;
        }
    }
    --g_replayDepth;
}

void IWindow::replayPatching(RenderRecord& record)
{
    // The ops up to a changed window are drawn as they stand.
    uint32_t unchanged = 0;
    for (const RenderRecord::Op& op : record.getOps()) {
        // Drawing has changed which children it has, so that a window in the record may be gone: the record is made
        // again in the next frame, and the rest is drawn as it stands, where each window is looked for first.
        if (m_renderStale)
            break;
        if (op.kind != RenderRecord::Kind::WINDOW)
            continue;
        const auto& kept = static_cast<const RenderRecord::WindowOp&>(op);
        IWindow& window = *kept.window;
        if (window.isKeptAsIn(kept))
            continue;
        const uint32_t position = record.positionOf(op);
        replayOps(record, unchanged, position);
        unchanged = position;
        if (m_renderStale)
            break;
        unchanged = position + op.size;
        // One that it would no longer choose to draw is left out, as drawing afresh leaves it out, and the record is
        // made again without it in the next frame.
        if (!choosesChild(window, kept.origin)) {
            m_belowChanged = true;
            continue;
        }
        ++g_replayDepth;
        const IWindow* const outer = std::exchange(g_patched, &window);
        replayWindow(kept);
        g_patched = outer;
        --g_replayDepth;
        if (m_renderStale)
            break;
        const RenderRecord* const taken = window.getKeptForParent();
        record.updateWindow(position, taken, window.drawsSteadily());
        // A window that is no longer seen would be left out of a record made now, and drawn no more. One out of sight
        // has drawn in this frame, and the frames after it draw less.
        if (!window.isShown()) {
            m_belowChanged = true;
        } else if (taken && !mayComeIntoSightUnseen(false) && !isInSight(*taken)) {
            m_belowChanged = true;
            UiRenderer::getInstance().breakBatchTape();
        }
    }
    replayOps(record, unchanged, record.getEnd());
}

void IWindow::replayTop(RenderRecord& record, bool patching)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    // A window that draws afresh in it would draw otherwise than the tape says. Nodes draw through the engine, and the
    // tape notes whether they flushed the batches.
    TopRecord* const top =
        record.getOpCount() >= kFlattenFrom || record.holdsWindows() ? &topRecordFor(record) : nullptr;
    const bool taping = top && record.isSteady() && !renderer.hasOpenBatches();
    // Nodes show and hide without a change of any record: a run in which they would draw otherwise than the tape says
    // is written again.
    const auto drawAsTaped = [top] {
        return std::ranges::all_of(top->tape.nodes, [](const UiRenderer::BatchTape::Nodes& drawn) {
            return drawn.window->drawsNodes(drawn.layer) == drawn.drew;
        });
    };
    const bool taped = taping && top->tapedRevision == record.getRevision() && (patching || drawAsTaped());
    if (taping) {
        using enum UiRenderer::TapeMode;
        renderer.setBatchTape(&top->tape, !taped ? RECORD : patching ? PATCH : PLAY);
    }

    float area = record.getArea();
    // While the tape is written, where each range lies on it is written down too. A window that draws afresh may change
    // a window further on while it is drawn, as it would drawing everything afresh: each range is drawn in turn, and
    // one that has changed by then is drawn again.
    const bool everyRange = (taping && !taped) || !record.isSteady();
    if (!patching && !everyRange) {
        replayOps(record, 0, record.getEnd());
    } else {
        // The ranges in between are drawn as they stand, and move along the tape by what the changed ones took more.
        int64_t shift = 0;
        uint32_t op = 0;
        for (size_t i = 0; i < record.getRanges().size(); ++i) {
            RenderRecord::Range& range = record.getRanges()[i];
            const bool changed = range.changed;
            if (!changed && !everyRange) {
                range.tapeBegin = static_cast<uint32_t>(range.tapeBegin + shift);
                range.tapeEnd = static_cast<uint32_t>(range.tapeEnd + shift);
                continue;
            }
            replayOps(record, op, range.firstOp);
            if (changed) {
                area -= range.area;
                const int64_t oldLength = static_cast<int64_t>(range.tapeEnd) - range.tapeBegin;
                redrawRange(record, i);
                const RenderRecord::Range& redrawn = record.getRanges()[i];
                shift += static_cast<int64_t>(redrawn.tapeEnd) - redrawn.tapeBegin - oldLength;
                // Drawing may change windows further on, so which ranges are left to draw again is asked only now.
                if (!hasChangedRange(record, i + 1)) {
                    if (taping)
                        renderer.playRest(record, redrawn.endOp);
                    // Nothing is left for this loop to do to the ranges after it: they are drawn as they stand.
                    if (shift == 0 && !everyRange) {
                        op = redrawn.endOp;
                        break;
                    }
                }
            } else {
                range.tapeBegin = renderer.getTapePosition();
                replayOps(record, range.firstOp, range.endOp);
                range.tapeEnd = renderer.getTapePosition();
            }
            op = record.getRanges()[i].endOp;
        }
        replayOps(record, op, record.getEnd());
    }
    UiSystem::getInstance().addArea(area);

    if (!top)
        return;
    top->tapedRevision = taping && renderer.endBatchTape() ? record.getRevision() : 0;
    // Flattened once it has come twice, so that a screen that changes in every frame copies nothing.
    if (++top->replays >= 2 && !top->flattened && record.isSteady()) {
        flattenInPlace(record);
        top->flattened = true;
        top->tapedRevision = 0;
    }
}

void IWindow::redrawRange(RenderRecord& record, size_t index)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    const RenderRecord::Range range = record.getRanges()[index];
    const uint32_t tapeBegin = renderer.getTapePosition();
    // A child that the drawing of an earlier one took away made this window stale, and may be gone: its range is left
    // empty, and the record is made again in the next frame.
    const bool present = !m_renderStale || findChild(range.window);

    // The window keeps its place in `record`, so that what it changes while it is drawn marks its range changed again,
    // to be drawn again in the next frame, and does not make the whole record again.
    record.getRanges()[index].changed = false;
    RenderRecord& drawn = scratchRecord(0);
    drawn.begin(record.getContext(), record.isWhole());
    renderer.beginRedraw();
    RenderRecord* const outer = renderer.setRecording(&drawn);
    // One that this window no longer chooses to draw keeps its range, empty, for when it changes again.
    if (present && choosesChild(*range.window, range.origin))
        range.window->systemRender(range.origin, range.state);
    renderer.setRecording(outer);
    renderer.endRedraw(range.tapeEnd - range.tapeBegin);
    const bool changedAgain = record.getRanges()[index].changed;

    RenderRecord& flat = scratchRecord(1);
    flat.begin(record.getContext(), record.isWhole(), true);
    flat.beginRange(*range.window, range.origin, range.state);
    flattenInto(drawn, 0, drawn.getEnd(), flat);
    flat.endRange();
    record.splice(index, flat);

    RenderRecord::Range& spliced = record.getRanges()[index];
    spliced.tapeBegin = tapeBegin;
    spliced.tapeEnd = renderer.getTapePosition();
    spliced.changed = changedAgain;
    // Drawn into a scratch record, it took its place there.
    if (present) {
        range.window->m_placeIn = record.getGeneration();
        range.window->m_placeIndex = static_cast<uint32_t>(index);
    }
}

void IWindow::replayWindow(const RenderRecord::WindowOp& op)
{
    IWindow* window = op.window;
    // A window that left this one made it stale; one that went may be gone.
    if (m_renderStale && !findChild(window))
        return;
    // Unchanged since `op` was kept, it would make the same record again.
    if (window->isKeptAsIn(op))
        window->replay(window->m_record);
    else
        window->systemRender(op.origin, op.getState());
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

    // A record holds what is drawn under the matrix, which its window puts it under again.
    UiRenderer::getInstance().flushBatches();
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
    UiRenderer::getInstance().flushBatches();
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
    // A window that draws itself afresh keeps which children it drew, so that in the next frame those out of sight
    // cost nothing and the others draw what they drew.
    const KeptChildren kept = beginKeptChildren(origin, state);
    if (kept == KeptChildren::REPLAYED)
        return;
    renderChildrenIf(origin, state, [this, childOrigin = getChildOrigin(origin)](const IWindow& child) {
        return choosesChild(child, childOrigin);
    });
    if (kept == KeptChildren::RECORDING)
        endKeptChildren();
}

IWindow::KeptChildren IWindow::beginKeptChildren(Point origin, IStyle::STATE state)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    if (renderer.getRecording())
        return KeptChildren::IN_WHOLE_RECORD;
    if (!renderer.isKeeping())
        return KeptChildren::NOT_KEPT;
    // Most windows have no children: there is nothing to keep, and the record is never read while it has none, since a
    // child that comes makes the window stale.
    if (m_children.empty()) {
        m_renderStale = false;
        m_belowChanged = false;
        m_childChanged = false;
        return KeptChildren::REPLAYED;
    }
    const Point childOrigin = getChildOrigin(origin);
    if (!m_renderStale && (!m_belowChanged || isPatchedInPlace()) && !m_record.isWhole() && m_record.isReplayable() &&
        renderer.isContext(m_record.getContext(), childOrigin, state)) {
        replay(m_record);
        return KeptChildren::REPLAYED;
    }
    m_renderStale = false;
    m_belowChanged = false;
    m_childChanged = false;
    m_record.begin(renderer.getContext(childOrigin, state), false, !m_parent);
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
