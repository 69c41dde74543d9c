#pragma once

#include "base/IEventDispatcher.h"
#include "ui/Geometry.h"
#include "ui/action/ActionHandle.h"

class IWindow;

/// Drives a panel at the side of the screen, which its child "m_Button1" slides out of the way and back.
class SlidingPanel : public IEventDispatcher {
public:
    /// The layout has the panel open; closed it is `closedOffset` further right.
    void bind(IWindow& panel, float closedOffset);

    void toggle();
    void close();
    void openAtOnce();

private:
    void settle();

    IWindow* m_panel = nullptr;
    IWindow* m_button = nullptr;
    Point m_openPlace;
    float m_closedOffset = 0;
    bool m_open = true;
    ActionHandle m_slide{this};
};
