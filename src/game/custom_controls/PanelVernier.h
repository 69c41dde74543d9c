#pragma once

#include "ui/Panel.h"

/// A scroll indicator: the panel is the track, its child "m_PanelsliderBlock" the slider. It hides itself while
/// there is nothing to scroll.
class PanelVernier : public Panel {
public:
    enum class Direction { HORIZONTAL, VERTICAL };

    bool postAttachedFromXml() override;

    void setDirection(Direction direction) { m_direction = direction; }
    /// `offset` is the scroll position along the direction. Beyond either end the slider shrinks.
    void setScrollInfo(float offset, Size view, Size content);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelVernier>(); }

private:
    Panel* m_PanelsliderBlock = nullptr;
    Direction m_direction = Direction::VERTICAL;
};
