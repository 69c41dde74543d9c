#pragma once

#include "ui/widgets/ProgressBarH.h"

/// An experience bar that glides to each new value. When the total changes, as it does with the level, the bar first
/// fills up and empties.
class ProgressBarExp : public ProgressBarH {
public:
    /// The first value is shown at once.
    bool setProgress(int current, int total) override;
    /// Shows a value at once.
    void setSpecificProgress(float current, float total);

    /// In pixels a second.
    void setProgressMoveSpeed(float speed) { m_speed = speed; }
    [[nodiscard]] float getProgressMoveSpeed() const { return m_speed; }
    [[nodiscard]] float getShownWidth() const { return m_shown; }

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ProgressBarExp>(); }
    void render(Point origin, IStyle::STATE state) override;

private:
    enum class Phase { UNSET, GLIDING, FILLING_UP, EMPTYING };

    void setMoving(bool moving);
    void onUpdate(const SystemEvent& event);

    Phase m_phase = Phase::UNSET;
    float m_shown = 0;
    float m_speed = 80;
};
