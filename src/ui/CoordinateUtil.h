#pragma once

#include "ui/Geometry.h"

class IWindow;

/// Converts between UI coordinates (y down), scene coordinates (y up) and the device, and places windows on screens
/// whose proportions differ from the design screen's. A function that is given a null window does nothing.
class CoordinateUtil {
public:
    CoordinateUtil() = delete;

    /// Takes the design size; call it after `UiSystem::initialize`.
    static bool initialize(float width, float height);
    static void terminate() {}

    static Point uiPosition2ScenePosition(Point point);
    static Point scenePosition2UiPosition(Point point);
    static Rect uiRect2SceneRect(const Rect& rect);
    /// Where `point` is on the device, y up.
    static Point uiPosition2ScenePositionTopMost(Point point);

    static void centerWindow(IWindow* window);
    static void centerWindowToParent(IWindow* window, Point offset = {});
    /// Where a pop-up opens for a touch at `point`: towards the middle, and wholly on the design screen.
    static Point calculatePopupPos(const IWindow* window, Point point);

    /// Moves by `factorX` times half the width that a narrow device lacks at the design height; `factorY` likewise.
    static Point adjustPosition(Point point, float factorX, float factorY);
    static void adjustPosition(IWindow* window, float factorX, float factorY);
    /// Against the top or the bottom edge of the device, which lie outside the design screen on a tall one.
    static void setWindowTopMost(IWindow* window);
    /// Returns how far it moved the window down.
    static float setWindowBottom(IWindow* window);
    /// Scales a backdrop of the design screen's size about its centre, so that on a tall device it also fills the
    /// bands above and below the design screen.
    static void fillDeviceHeight(IWindow* window);
    static Point adjustTopMostPos(Point point);
    /// Moves the window to the same fraction of the device's height as its y is of the design height.
    static void adjustPositionByPercent(IWindow* window);
    static float getYPercentOffset(const IWindow* window);

    /// False without a parent.
    static bool setScreenPosition(IWindow* window, Point point);
    /// Moves a window that has a parent on top of `newParent`'s children without moving it on the screen.
    static void shiftLayer(IWindow* window, IWindow* newParent);
    /// The screen position that centres `window` on `target`.
    static Point getAlignScreenPosition(const IWindow* window, const IWindow* target);
    static void alignCenterPoint(IWindow* window, const IWindow* target);
    /// Puts `replacement` in `old`'s place (as `IWindow::addChild` does) and removes `old`, which is destroyed when its
    /// parent owned it. False when they are the same or `old` has no parent.
    static bool replaceWindow(IWindow* old, IWindow* replacement, bool copyPosition, bool copySize);

    static bool isInScreen(Point point, Size size);
    /// Whether any of `window`, a child of `container`, is scrolled into view.
    static bool isInClipRect(const IWindow* window, const IWindow* container);

    /// With a `reference`, these treat the window as if it were placed in that one.
    static Point getScreenPos(const IWindow* window, const IWindow* reference = nullptr);
    static Point getScreenPosByLocalPos(const IWindow* window, Point point, const IWindow* reference = nullptr);
    static Point getLocalPosByScreenPos(const IWindow* window, Point point, const IWindow* reference = nullptr);
    /// `point` of `other`'s content space, expressed in `window`'s.
    static Point getLocalPosByOtherWndLocalPos(const IWindow* window, const IWindow* other, Point point,
                                               const IWindow* reference = nullptr,
                                               const IWindow* otherReference = nullptr);

    static inline Size m_DefineSize;
    static inline Size m_DeviceSize;  ///< The device's proportions at the design height.
};
