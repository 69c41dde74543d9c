#pragma once

#include "ui/Geometry.h"
#include "ui/action/ActionHandle.h"

class IWindow;

/// Floats a window that shows a reward upwards until it has faded: `RisingReward m_rise{this};`.
class RisingReward {
public:
    explicit RisingReward(IEventDispatcher* owner) : m_rise(owner) {}

    /// Replaces the rise under way. When this one ends, or is cut short, the window is hidden back at `start`.
    void play(IWindow& window, Point start);

private:
    ActionHandle m_rise;
};
