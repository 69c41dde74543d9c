#include "ui/IWindow.h"

#include "base/Assert.h"
#include "base/LiveCount.h"
#include "base/LogUtil.h"
#include "engine/Node.h"
#include "ui/render/FrameWatching.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/UiResMgr.h"

#include <algorithm>

namespace {

/// Returns whether the matrix changed.
bool storeMatrix(std::unique_ptr<Matrix>& stored, const std::optional<Matrix>& matrix)
{
    if (!matrix)
        return std::exchange(stored, nullptr) != nullptr;
    if (stored)
        return assignIfChanged(*stored, *matrix);
    stored = std::make_unique<Matrix>(*matrix);
    return true;
}

}  // namespace

IWindow::IWindow() : m_bgStyle(UiResMgr::getInstance().findGraphicsStyle(UiResMgr::kNullName))
{
    ++liveCount<IWindow>;
}

IWindow::~IWindow()
{
    --liveCount<IWindow>;
    // A listener may remove this window or destroy its parent; neither may destroy it a second time.
    m_ownedByParent = false;
    dispatchEvent(WindowEvent(WindowEvent::WINDOW_DESTROYED));
    expireWeakRefs();
    removeFromParent();
    IWindow::removeAllChildren();
    removeAllNodes();
}

void IWindow::adoptChild(std::unique_ptr<IWindow> child, size_t index)
{
    if (!child)
        return;
    // A window that was lent here is a child already, and only changes hands.
    if (child->m_parent == this || GAME_ASSERT(addChild(child.get(), index)))
        child.release()->m_ownedByParent = true;
}

bool IWindow::addChild(IWindow* child, size_t index)
{
    if (!child || child->m_parent == this)
        return false;
    for (const IWindow* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child)
            return false;
    }

    const bool owned = child->m_parent && child->m_parent->takeChild(child).release() != nullptr;
    m_children.insert(m_children.begin() + static_cast<ptrdiff_t>(std::min(index, m_children.size())), child);
    child->m_parent = this;
    child->m_ownedByParent = owned;
    // Its new ancestors learn of it, shown or not.
    child->m_goneAbove = false;
    child->invalidateRender();
    return true;
}

std::unique_ptr<IWindow> IWindow::takeChild(IWindow* child)
{
    const auto place = std::ranges::find(m_children, child);
    if (place == m_children.end())
        return nullptr;
    m_children.erase(place);
    invalidateRender();
    child->m_parent = nullptr;
    std::unique_ptr<IWindow> owned(std::exchange(child->m_ownedByParent, false) ? child : nullptr);
    onChildRemoved(child);
    return owned;
}

bool IWindow::removeChild(IWindow* child)
{
    if (!findChild(child))
        return false;
    takeChild(child);
    return true;
}

bool IWindow::removeAllChildren()
{
    if (m_children.empty())
        return false;

    // All leave before any dies, so that a dying child's listeners see a consistent tree and may even destroy it.
    const std::vector<IWindow*> children = std::exchange(m_children, {});
    invalidateRender();
    std::vector<std::unique_ptr<IWindow>> owned;
    for (IWindow* child : children) {
        child->m_parent = nullptr;
        if (std::exchange(child->m_ownedByParent, false))
            owned.emplace_back(child);
        onChildRemoved(child);
    }
    return true;
}

void IWindow::removeFromParent()
{
    if (m_parent)
        m_parent->removeChild(this);
}

bool IWindow::swapChidren(IWindow* a, IWindow* b)
{
    if (!findChild(a) || !findChild(b))
        return false;
    std::iter_swap(std::ranges::find(m_children, a), std::ranges::find(m_children, b));
    invalidateRender();
    return true;
}

bool IWindow::bringToTop()
{
    if (!m_parent)
        return false;
    auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this);
    std::rotate(place, place + 1, siblings.end());
    m_parent->invalidateRender();
    return true;
}

IWindow* IWindow::getChild(int index) const
{
    return index >= 0 && index < getNumChildren() ? m_children[static_cast<size_t>(index)] : nullptr;
}

int IWindow::getChildIndex(const IWindow* child) const
{
    const auto place = std::ranges::find(m_children, child);
    return place == m_children.end() ? -1 : static_cast<int>(place - m_children.begin());
}

bool IWindow::findChild(const IWindow* child) const
{
    return getChildIndex(child) >= 0;
}

IWindow* IWindow::findChildById(std::string_view id) const
{
    const auto place = std::ranges::find(m_children, id, &IWindow::m_id);
    return place == m_children.end() ? nullptr : *place;
}

IWindow* IWindow::findChildByPath(std::string_view path) const
{
    const size_t slash = path.find('/');
    IWindow* child = findChildById(path.substr(0, slash));
    return child && slash != std::string_view::npos ? child->findChildByPath(path.substr(slash + 1)) : child;
}

void IWindow::keepStandIn(std::unique_ptr<IWindow> standIn, std::string_view path, const std::source_location& caller)
{
    LogUtil::error("window \"%s\" has no child \"%s\" of the required class", m_id, std::string(path));
    showAssertError(caller);
    // This gives the stand-in's own bound children stand-ins too.
    m_standIns.emplace_back(std::move(standIn))->postAttachedFromXml();
}

void IWindow::dispatchBubblingEvent(IEvent& event)
{
    for (WeakRef<IWindow> window = this; window;) {
        const WeakRef<IWindow> parent = window->m_parent;
        window->dispatchEvent(event);
        window = parent;
    }
}

void IWindow::fetchXmlData(const LayoutXml& xml)
{
    if (!m_xmlData)
        m_xmlData = xml;
}

void IWindow::setSize(Size size)
{
    changeRendered(m_size, size);
    onSizeChanged();
}

void IWindow::setScrollPosition(Point scroll)
{
    changeRendered(m_scroll, scroll);
    dispatchEvent(ScrollEvent(ScrollEvent::SCROLL_CHANGE));
}

Point IWindow::getScreenPosition() const
{
    Point position = m_position;
    for (const IWindow* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        position += ancestor->m_position - ancestor->m_scroll;
    return position;
}

Point IWindow::getScreenPositionCenter() const
{
    return getScreenPosition() + halfOf(m_size);
}

void IWindow::setTransformMatrix(const std::optional<Matrix>& matrix)
{
    const bool hadMatrix = hasMatrix();
    if (storeMatrix(m_transform, matrix))
        takeMatrixChange(hadMatrix);
}

void IWindow::setColorTransform(const std::optional<Matrix>& matrix)
{
    if (storeMatrix(m_colorTransform, matrix))
        invalidateRender();
}

IWindow::CLIP_INFO_tag IWindow::getScreenClipInfo() const
{
    if (!m_clipRect)
        return {};
    return {true, makeRect(getScreenPosition() + m_clipRect->origin(), m_clipRect->size())};
}

bool IWindow::setBgStyle(std::string_view name)
{
    return changeRendered(m_bgStyle, UiResMgr::getInstance().findGraphicsStyle(name));
}

bool IWindow::setWindowState(uint32_t bits, bool on)
{
    if (!m_state.set(bits, on))
        return false;
    invalidateRender();
    return true;
}

void IWindow::invalidateRender()
{
    m_renderStale = true;
    invalidateAbove();
    if constexpr (kWatchingFrames) {
        if (UiRenderer::Watcher* watcher = UiRenderer::getInstance().getWatcher())
            watcher->changed(*this);
    }
}

void IWindow::takeMatrixChange(bool hadMatrix)
{
    if (!hadMatrix || !hasMatrix()) {
        invalidateRender();
        return;
    }
    // Its parent has it draw in every frame, and it puts what it keeps under the matrix that it has then.
    if constexpr (kWatchingFrames) {
        if (UiRenderer::Watcher* watcher = UiRenderer::getInstance().getWatcher())
            watcher->changed(*this);
    }
}

void IWindow::invalidateAbove()
{
    // A window that is not shown is drawn by no ancestor once they have taken in that it went: what changes in it
    // stays in it, and showing it again is a change that they take in. Otherwise to the root every time: an ancestor
    // may have made its record while this window was stale and out of sight.
    if (isShown())
        m_goneAbove = false;
    else if (std::exchange(m_goneAbove, true))
        return;
    IWindow* child = this;
    for (IWindow* window = m_parent; window; child = window, window = window->m_parent) {
        if (child != this && child->m_goneAbove && !child->isShown())
            return;
        RenderRecord& record = window->m_record;
        if (record.isRanged()) {
            // A window that draws its changed children again in its record knows only those it keeps a range for.
            if (!record.markRangeChanged(*child, child->m_placeIn, child->m_placeIndex))
                window->m_renderStale = true;
            window->m_belowChanged = true;
        } else if (child->m_placeIn == record.getGeneration() && child->m_placeIndex != kCopiedPlace) {
            window->m_childChanged = true;
        } else {
            // What the child draws is copied into the record, or missing from it.
            window->m_belowChanged = true;
        }
    }
}
