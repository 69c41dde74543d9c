#pragma once

#include "game/custom_controls/ClipPanel.h"

#include <cstdint>

class Picture;

/// A bar that shows the left part of its children, with the child "m_PicHighLight" riding on the edge.
class ProgressHighLightBar : public ClipPanel {
public:
    bool postAttachedFromXml() override;

    /// From 0 to 1.
    void setProgress(float progress);
    void setProgress(int32_t current, int32_t total);

    /// The highlight hides within this fraction of either end.
    void setHighLightPercent(float threshold) { m_threshold = threshold; }
    /// Takes effect at the next setProgress().
    void setHighLightOffet(float x, float y) { m_highLightOffset = {x, y}; }
    void setHighLightXScale(float scale);

protected:
    /// It draws as a clip panel does: how much of the bar shows is its clip rectangle.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ProgressHighLightBar>(); }

private:
    Picture* m_PicHighLight = nullptr;
    float m_threshold = 0.05f;
    float m_highLightY = 0;  ///< Where the layout put it.
    Point m_highLightOffset;
};
