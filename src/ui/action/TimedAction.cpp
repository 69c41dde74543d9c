#include "ui/action/TimedAction.h"

void TimedAction::update(float dt)
{
    m_elapsed += dt;
    if (m_elapsed < m_duration) {
        step(tweenUpdate(m_elapsed / m_duration));
        return;
    }
    setConsumeLeftTime(m_elapsed - m_duration);
    const WeakRef<IAction> self(this);
    step(landsExactly() ? 1 : tweenUpdate(1));
    if (self)
        stop();
}

void WindowAction::step(float t)
{
    if (IWindow* window = getTargetWindow())
        apply(*window, t);
}
