/*
 * Routes touches and keys through the tree of windows. Each touch call packs its phase's event id
 * and handlers into one structure, and routeTouch carries it down, turning the point into each
 * window's own space, until no child takes it. The window reached there gets the event and its
 * handler, then the post-touch handlers run from it up through its parents. Handlers may destroy
 * windows, so weak references are checked between the calls. A key is offered to a window before
 * its children.
 */
#include "ui/IWindow.h"

#include "ui/UiSystem.h"

#include <algorithm>
#include <ranges>

/// What tells the four phases of a touch apart; their routing is the same.
struct IWindow::TouchPhase {
    std::string_view eventId;
    // Returning false keeps the touch from the children: this window receives it itself.
    bool (IWindow::*onPreTouch)(Point);
    void (IWindow::*onTouch)(Point);
    void (IWindow::*onPostTouch)(Point, IWindow*);
    bool liftsFinger;
};

bool IWindow::handlesTouches() const
{
    return isEnable() || checkWindowState(WINDOW_STATE_TOUCH_WHILE_DISABLED);
}

bool IWindow::isOnMyRect(Point point) const
{
    return isHittable() && makeRect(m_position, m_size).contains(point);
}

bool IWindow::isOnMe(Point point) const
{
    const auto isHit = [local = toLocal(point)](const IWindow* child) { return child->isOnMe(local); };
    // A child may stick out of its parent's rectangle, and a hit on it there still counts for the
    // parent.
    return isOnMyRect(point) || (isHittable() && std::ranges::any_of(m_children, isHit));
}

IWindow* IWindow::findChildUnderPoint(Point point) const
{
    if (!handlesTouches())
        return nullptr;
    // The last child is asked first, so where siblings overlap the later one takes the touch.
    for (IWindow* child : m_children | std::views::reverse) {
        if (child->isOnMe(toLocal(point)))
            return child;
    }
    return nullptr;
}

IWindow* IWindow::findWindowUnderPoint(Point point)
{
    if (!isOnMe(point))
        return nullptr;
    IWindow* child = findChildUnderPoint(point);
    return child ? child->findWindowUnderPoint(toLocal(point)) : this;
}

void IWindow::systemTouchBegin(Point point)
{
    routeTouch({TouchEvent::TOUCH_EVENT_BEGIN, &IWindow::onPreTouchBegin, &IWindow::onTouchBegin,
                &IWindow::onPostTouchBegin, false},
               point);
}

void IWindow::systemTouchMove(Point point)
{
    routeTouch({TouchEvent::TOUCH_EVENT_MOVE, &IWindow::onPreTouchMove, &IWindow::onTouchMove,
                &IWindow::onPostTouchMove, false},
               point);
}

void IWindow::systemTouchEnd(Point point)
{
    routeTouch(
        {TouchEvent::TOUCH_EVENT_END, &IWindow::onPreTouchEnd, &IWindow::onTouchEnd, &IWindow::onPostTouchEnd, true},
        point);
}

void IWindow::systemTouchCancelled(Point point)
{
    routeTouch({TouchEvent::TOUCH_EVENT_CANCELLED, &IWindow::onPreTouchCancelled, &IWindow::onTouchCancelled,
                &IWindow::onPostTouchCancelled, true},
               point);
}

void IWindow::routeTouch(const TouchPhase& phase, Point point)
{
    const Point local = toLocal(point);
    if (!handlesTouches()) {
        // A window that takes no touches skips the pre-touch handler, the event and its touch
        // handler, but post-touch handlers still run from it upwards.
        bubbleTouch(phase, local);
        return;
    }

    const WeakRef<IWindow> self = this;
    const bool passDown = (this->*phase.onPreTouch)(local);
    if (self) {
        // The search converts the point itself, so it gets the unconverted one; the child expects
        // it in this window's space.
        if (IWindow* child = passDown ? findChildUnderPoint(point) : nullptr) {
            child->routeTouch(phase, local);
            return;
        }
        receiveTouch(phase, local);
    }
    if (phase.liftsFinger)
        UiSystem::getInstance().setTouchedWindow(nullptr);
}

void IWindow::receiveTouch(const TouchPhase& phase, Point local)
{
    const WeakRef<IWindow> self = this;
    // For a lifted finger the touched window stays as it is while the handlers run; routeTouch
    // clears it afterwards.
    if (!phase.liftsFinger)
        UiSystem::getInstance().setTouchedWindow(this);
    if (self)
        dispatchEvent(TouchEvent(phase.eventId));
    if (self)
        (this->*phase.onTouch)(local);
    if (self)
        bubbleTouch(phase, local);
}

void IWindow::bubbleTouch(const TouchPhase& phase, Point local)
{
    const WeakRef<IWindow> target = this;
    // Every ancestor is handed the target, so the climb ends once the target is destroyed.
    for (WeakRef<IWindow> window = this; window && target; window = window->m_parent) {
        (window.get()->*phase.onPostTouch)(local, this);
        if (!window)
            return;
        // Converts to the parent's space: local (3, 4) in a window at (10, 20) scrolled by (0, 5)
        // becomes (13, 19).
        local += window->m_position - window->m_scroll;
    }
}

bool IWindow::onPreTouchBegin(Point /*point*/)
{
    dispatchEvent(TouchEvent(TouchEvent::TOUCH_EVENT_PRE_BEGIN));
    return true;
}

void IWindow::onPostTouchEnd(Point /*point*/, IWindow* /*target*/)
{
    dispatchEvent(TouchEvent(TouchEvent::TOUCH_EVENT_POST_END));
}

void IWindow::onPostTouchCancelled(Point /*point*/, IWindow* /*target*/)
{
    dispatchEvent(TouchEvent(TouchEvent::TOUCH_EVENT_POST_END));
}

bool IWindow::systemKeyPressed(KEY_CODE code)
{
    if (!isShown())
        return false;

    // A window may close itself or others and still leave the key to the next one.
    const WeakRef<IWindow> self = this;
    if (onKeyPressed(code))
        return true;
    if (!self)
        return false;
    // Iterates over weak copies, as a child's key handler may change the list of children.
    const std::vector<WeakRef<IWindow>> topDown(m_children.rbegin(), m_children.rend());
    return std::ranges::any_of(topDown, [code](const auto& child) { return child && child->systemKeyPressed(code); });
}

void IWindow::systemChar(const std::string& text)
{
    if (checkWindowState(WINDOW_STATE_VISIBLE | WINDOW_STATE_ENABLE | WINDOW_STATE_FOCUSED))
        onChar(text);
}
