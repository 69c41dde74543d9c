#pragma once

#include "game/custom_controls/ProgressBarSummary.h"

/// A summary bar that uncovers its fill in place of stretching it.
class ClipProgressBarSummary : public ProgressBarSummary {
public:
    ClipProgressBarSummary() { setClipRect(Rect{}); }

protected:
    void onInternalUpdateExp(float shownWidth) override
    {
        ProgressBarSummary::onInternalUpdateExp(shownWidth);
        setClipRect(Rect{0, 0, shownWidth, getSize().height});
    }

    void render(Point origin, IStyle::STATE state) override
    {
        IWindow::render(origin, state);
        renderFill(origin, state, getSize().width);
    }
};
