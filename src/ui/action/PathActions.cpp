#include "ui/action/PathActions.h"

#include "ui/IWindow.h"

#include <cmath>
#include <utility>

namespace {

/// The angle of a direction as if it led to the right, so that a window never turns upside down.
float slopeAngle(Point direction)
{
    constexpr float kUpright = 1.57f;
    if (direction.x == 0)
        return direction.y < 0 ? -kUpright : kUpright;
    return std::atan(direction.y / std::abs(direction.x));
}

}  // namespace

ActionBeizer::ActionBeizer(IWindow* target, std::vector<Point> controls, float duration, bool orient, float angleOffset,
                           uint32_t id)
    : WindowAction(target, duration, id), m_controls(std::move(controls)), m_orient(orient), m_angleOffset(angleOffset)
{}

void ActionBeizer::apply(IWindow& window, float t)
{
    if (m_controls.empty())
        return;
    // De Casteljau's construction, whose last segment is the tangent.
    m_scratch = m_controls;
    Point direction{};
    for (size_t count = m_scratch.size() - 1; count > 0; --count) {
        direction = m_scratch[1] - m_scratch[0];
        for (size_t i = 0; i < count; ++i)
            m_scratch[i] = TweenUtil::mix(m_scratch[i], m_scratch[i + 1], t);
    }
    window.setPosition(m_scratch.front());
    if (m_orient)
        window.setRotation(slopeAngle(direction) + m_angleOffset);
}

ActionEllipse::ActionEllipse(IWindow* target, Point centre, float radiusX, float radiusY, float startAngle,
                             float endAngle, float duration, uint32_t id, bool orient, float angleOffset)
    : WindowAction(target, duration, id),
      m_centre(centre),
      m_radius{radiusX, radiusY},
      m_startAngle(startAngle),
      m_endAngle(endAngle),
      m_orient(orient),
      m_angleOffset(angleOffset)
{}

void ActionEllipse::apply(IWindow& window, float t)
{
    const float angle = TweenUtil::mix(m_startAngle, m_endAngle, t);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    window.setPosition(m_centre.x + m_radius.x * cosine, m_centre.y - m_radius.y * sine);
    if (m_orient)
        window.setRotation(slopeAngle({-m_radius.x * sine, m_radius.y * cosine}) + m_angleOffset);
}
