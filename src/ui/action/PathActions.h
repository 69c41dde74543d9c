#pragma once

#include "ui/Geometry.h"
#include "ui/action/TimedAction.h"

#include <vector>

/// Moves a window along the Bezier curve of any number of control points. With `orient` it also turns the window to
/// the slope of the curve plus `angleOffset` (radians).
class ActionBeizer final : public WindowAction {
public:
    ActionBeizer(IWindow* target, std::vector<Point> controls, float duration, bool orient = false,
                 float angleOffset = 0, uint32_t id = 0);

private:
    void apply(IWindow& window, float t) override;
    bool landsExactly() const override { return true; }

    std::vector<Point> m_controls;
    std::vector<Point> m_scratch;
    bool m_orient;
    float m_angleOffset;
};

/// Moves a window along an ellipse; angles are radians and grow anticlockwise. It orients as ActionBeizer does.
class ActionEllipse final : public WindowAction {
public:
    ActionEllipse(IWindow* target, Point centre, float radiusX, float radiusY, float startAngle, float endAngle,
                  float duration, uint32_t id = 0, bool orient = false, float angleOffset = 0);

private:
    void apply(IWindow& window, float t) override;
    bool landsExactly() const override { return true; }

    Point m_centre;
    Point m_radius;
    float m_startAngle;
    float m_endAngle;
    bool m_orient;
    float m_angleOffset;
};
