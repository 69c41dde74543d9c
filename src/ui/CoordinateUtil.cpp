/*
 * Works out window positions in design pixels and hands them to `IWindow`. The design size and the
 * device's margins are asked of `UiSystem` on every call, while `m_DefineSize` and `m_DeviceSize`
 * are a snapshot from `initialize` that `adjustPosition` works with. Conversions between windows
 * go through screen coordinates, which sum the positions and scrolls of the parents. Positions
 * that are set count from the parent, so placing against a screen edge or centre presumes a parent
 * whose content starts at the design screen's origin.
 */
#include "ui/CoordinateUtil.h"

#include "ui/UiSystem.h"

#include <algorithm>

namespace {

Size designSize()
{
    return UiSystem::getInstance().getDesignScreenSize();
}

/// The design pixels that the device shows above the design screen, and as many below.
float marginY()
{
    const UiSystem& ui = UiSystem::getInstance();
    return ui.getDeviceOffsetY() * ui.getDesignHeightScale();
}

void setY(IWindow* window, float y)
{
    window->setPosition(window->getPosition().x, y);
}

// The comparisons are strict, so areas that merely touch don't overlap: a width of 100 at x = -100
// is outside, at x = -99 inside.
bool overlapsArea(Point point, Size size, Size area)
{
    return point.x < area.width && point.y < area.height && point.x + size.width > 0 && point.y + size.height > 0;
}

// In the first half the pop-up starts at the touch, otherwise it ends there. On a length of 1000,
// a pop-up of 300 starts at 400 for a touch at 400, and at 500 for one at 800.
float popupStart(float touch, float length, float screenLength)
{
    return touch < screenLength / 2 ? std::min(touch, screenLength - length) : std::max(touch - length, 0.0f);
}

}  // namespace

bool CoordinateUtil::initialize(float width, float height)
{
    const Size device = UiSystem::getInstance().getDeviceScreenSize();
    m_DefineSize = {width, height};
    // A design of 640 by 960 on a 640 by 1136 device gives a width of about 541. A device height
    // of 0 would divide by zero, so the design width stands in.
    m_DeviceSize = {device.height > 0 ? height * device.width / device.height : width, height};
    return true;
}

Point CoordinateUtil::uiPosition2ScenePosition(Point point)
{
    return {point.x, designSize().height - point.y};
}

Point CoordinateUtil::scenePosition2UiPosition(Point point)
{
    // The flip is its own inverse: height - (height - y) = y.
    return uiPosition2ScenePosition(point);
}

Rect CoordinateUtil::uiRect2SceneRect(const Rect& rect)
{
    // With y up, the origin is the lower edge, hence `maxY`. At a design height of 960, a
    // rectangle from y = 100 to 150 starts at 810.
    return makeRect(uiPosition2ScenePosition({rect.x, rect.maxY()}), rect.size());
}

Point CoordinateUtil::uiPosition2ScenePositionTopMost(Point point)
{
    return UiSystem::getInstance().convertDevicePos(point);
}

void CoordinateUtil::centerWindow(IWindow* window)
{
    if (window)
        window->setPosition(halfOf(designSize()) - halfOf(window->getSize()));
}

void CoordinateUtil::centerWindowToParent(IWindow* window, Point offset)
{
    if (window && window->getParent())
        window->setPosition(halfOf(window->getParent()->getSize()) - halfOf(window->getSize()) + offset);
}

Point CoordinateUtil::calculatePopupPos(const IWindow* window, Point point)
{
    const Size size = window ? window->getSize() : Size{};
    return {popupStart(point.x, size.width, designSize().width), popupStart(point.y, size.height, designSize().height)};
}

Point CoordinateUtil::adjustPosition(Point point, float factorX, float factorY)
{
    // A device wider than the design lacks no width, so the clamp leaves x alone.
    return {point.x + std::max(m_DefineSize.width - m_DeviceSize.width, 0.0f) * factorX / 2,
            point.y + (m_DefineSize.height - m_DeviceSize.height) * factorY / 2};
}

void CoordinateUtil::adjustPosition(IWindow* window, float factorX, float factorY)
{
    if (window)
        window->setPosition(adjustPosition(window->getPosition(), factorX, factorY));
}

void CoordinateUtil::setWindowTopMost(IWindow* window)
{
    if (window)
        setY(window, -marginY());
}

float CoordinateUtil::setWindowBottom(IWindow* window)
{
    if (!window)
        return 0;
    const float designY = window->getPosition().y;
    setY(window, designSize().height + marginY() - window->getSize().height);
    return window->getPosition().y - designY;
}

void CoordinateUtil::fillDeviceHeight(IWindow* window)
{
    if (!window)
        return;
    const UiSystem& ui = UiSystem::getInstance();
    // The lower limit of 1 keeps the backdrop from shrinking below its own size.
    window->setScale(std::max(ui.getDeviceScreenSize().height / ui.getDesignHeightInDevice(), 1.0f));
}

Point CoordinateUtil::adjustTopMostPos(Point point)
{
    return {point.x, point.y - marginY()};
}

// The offset derives from the current y, so a second call generally moves the window again.
void CoordinateUtil::adjustPositionByPercent(IWindow* window)
{
    if (window)
        setY(window, window->getPosition().y + getYPercentOffset(window));
}

float CoordinateUtil::getYPercentOffset(const IWindow* window)
{
    if (!window)
        return 0;
    const UiSystem& ui = UiSystem::getInstance();
    const float y = window->getPosition().y;
    // With a design height of 960 shown unscaled on a device of 1136, the margin is 88: y = 0
    // moves by -88, 480 by 0 and 960 by 88.
    return y * ui.getDeviceScreenSize().height / ui.getDesignHeightInDevice() - marginY() - y;
}

bool CoordinateUtil::setScreenPosition(IWindow* window, Point point)
{
    if (!window || !window->getParent())
        return false;
    window->setPosition(getLocalPosByScreenPos(window->getParent(), point));
    return true;
}

void CoordinateUtil::shiftLayer(IWindow* window, IWindow* newParent)
{
    if (!window || !window->getParent() || !newParent)
        return;
    // Read before `addChild`, which changes the ancestors that this position is summed from.
    const Point onScreen = window->getScreenPosition();
    if (newParent->addChild(window))
        setScreenPosition(window, onScreen);
}

Point CoordinateUtil::getAlignScreenPosition(const IWindow* window, const IWindow* target)
{
    return window && target ? target->getScreenPositionCenter() - halfOf(window->getSize()) : Point{};
}

void CoordinateUtil::alignCenterPoint(IWindow* window, const IWindow* target)
{
    // Without this check a missing target would send the window to the screen's origin.
    if (target)
        setScreenPosition(window, getAlignScreenPosition(window, target));
}

bool CoordinateUtil::replaceWindow(IWindow* old, IWindow* replacement, bool copyPosition, bool copySize)
{
    if (!old || !replacement || old == replacement || !old->getParent())
        return false;
    IWindow* parent = old->getParent();
    // `addChild` refuses a window that is already a child, so that case is tested first.
    if (!parent->findChild(replacement) && !parent->addChild(replacement))
        return false;
    // The swap hands over the place among the siblings: a, old, b, new becomes a, new, b, old, and
    // removing `old` leaves the rest in order. The copies below must precede that removal, which
    // may destroy `old`.
    parent->swapChidren(old, replacement);
    if (copyPosition)
        replacement->setPosition(old->getPosition());
    if (copySize)
        replacement->setSize(old->getSize());
    return parent->removeChild(old);
}

bool CoordinateUtil::isInScreen(Point point, Size size)
{
    return overlapsArea(point, size, designSize());
}

bool CoordinateUtil::isInClipRect(const IWindow* window, const IWindow* container)
{
    return window && container &&
           overlapsArea(window->getPosition() - container->getScrollPosition(), window->getSize(),
                        container->getSize());
}

Point CoordinateUtil::getScreenPos(const IWindow* window, const IWindow* reference)
{
    if (!window)
        return {};
    if (!reference)
        return window->getScreenPosition();
    return reference->getScreenPosition() + window->getPosition() - window->getScrollPosition();
}

Point CoordinateUtil::getScreenPosByLocalPos(const IWindow* window, Point point, const IWindow* reference)
{
    return window ? getScreenPos(window, reference) + point - window->getScrollPosition() : point;
}

Point CoordinateUtil::getLocalPosByScreenPos(const IWindow* window, Point point, const IWindow* reference)
{
    // Undoes `getScreenPosByLocalPos`: for a window at 200 scrolled by 50, content position 80 is
    // at 230 on the screen, and 230 - 200 + 50 is 80 again.
    return window ? point - getScreenPos(window, reference) + window->getScrollPosition() : point;
}

Point CoordinateUtil::getLocalPosByOtherWndLocalPos(const IWindow* window, const IWindow* other, Point point,
                                                    const IWindow* reference, const IWindow* otherReference)
{
    // Each reference goes with its own window. A null `other` makes `point` count as a screen
    // position, and a null `window` returns the screen position.
    return getLocalPosByScreenPos(window, getScreenPosByLocalPos(other, point, otherReference), reference);
}
