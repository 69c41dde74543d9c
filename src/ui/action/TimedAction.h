#pragma once

#include "ui/action/IAction.h"

/// An action that follows its curve for a fixed time. Its last update takes the curve's value at 1, which the
/// sinusoidal ease-in leaves a hair short of the end, unless the action lands exactly. A duration of 0 or less ends
/// at the first update.
class TimedAction : public IAction {
public:
    TimedAction(IWindow* target, float duration, uint32_t id) : IAction(target, id), m_duration(duration) {}

protected:
    /// `t` is the curve's value: 0 at the start, 1 at the end.
    virtual void step(float t) = 0;
    /// True for an action whose last update ignores the curve and takes exactly 1.
    virtual bool landsExactly() const { return false; }

    void reset() override { m_elapsed = 0; }

private:
    void update(float dt) final;

    float m_duration;
    float m_elapsed = 0;
};

/// A timed action that writes to its window for as long as that exists.
class WindowAction : public TimedAction {
public:
    using TimedAction::TimedAction;

private:
    virtual void apply(IWindow& window, float t) = 0;

    void step(float t) final;
};
