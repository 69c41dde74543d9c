#pragma once

#include "ui/Geometry.h"
#include "ui/action/TimedAction.h"

/// Takes a property of a window from one value to another.
template <class Value>
class ActionFromTo : public WindowAction {
public:
    ActionFromTo(IWindow* target, Value from, Value to, float duration, uint32_t id = 0)
        : WindowAction(target, duration, id), m_from(from), m_to(to)
    {}

protected:
    Value valueAt(float t) const { return TweenUtil::mix(m_from, m_to, t); }

private:
    Value m_from;
    Value m_to;
};

/// Adds to the value that a property of a window has when the action starts.
template <class Value>
class ActionBy : public WindowAction {
public:
    ActionBy(IWindow* target, Value delta, float duration, uint32_t id = 0)
        : WindowAction(target, duration, id), m_delta(delta)
    {}

protected:
    Value valueAt(float t) const { return m_base + m_delta * t; }

private:
    virtual Value read(const IWindow& window) const = 0;

    void reset() final
    {
        WindowAction::reset();
        if (const IWindow* window = getTargetWindow())
            m_base = read(*window);
    }

    Value m_base{};
    Value m_delta;
};

/// Fades; this also makes the tint white.
class ActionAlphaTo final : public ActionFromTo<float> {
public:
    using ActionFromTo::ActionFromTo;

private:
    void apply(IWindow& window, float t) override;
};

/// Moves the top-left corner, in the parent's space.
class ActionMoveTo final : public ActionFromTo<Point> {
public:
    using ActionFromTo::ActionFromTo;

private:
    void apply(IWindow& window, float t) override;
};

/// Scales about the anchor point.
class ActionScaleTo final : public ActionFromTo<Point> {
public:
    using ActionFromTo::ActionFromTo;

private:
    void apply(IWindow& window, float t) override;
};

/// Turns about the anchor point, in radians anticlockwise.
class ActionRotateTo final : public ActionFromTo<float> {
public:
    using ActionFromTo::ActionFromTo;

private:
    void apply(IWindow& window, float t) override;
    bool landsExactly() const override { return true; }
};

/// Changes the tint, alpha included.
class ActionTintTo final : public ActionFromTo<Color> {
public:
    using ActionFromTo::ActionFromTo;

private:
    void apply(IWindow& window, float t) override;
};

/// Washes the window with white: 0 is its own colours, 1 a white silhouette.
class ActionFillingWhite final : public ActionFromTo<float> {
public:
    using ActionFromTo::ActionFromTo;

    /// Replaces the colour transform by one that adds `whiteness` to red, green and blue.
    static void setWndWhiteness(IWindow* window, float whiteness);

private:
    void apply(IWindow& window, float t) override;
    bool landsExactly() const override { return true; }
};

/// Moves by a distance.
class ActionMoveBy final : public ActionBy<Point> {
public:
    using ActionBy::ActionBy;

private:
    Point read(const IWindow& window) const override;
    void apply(IWindow& window, float t) override;
};

/// Adds to the scale; it does not multiply.
class ActionScaleBy final : public ActionBy<Point> {
public:
    using ActionBy::ActionBy;

private:
    Point read(const IWindow& window) const override;
    void apply(IWindow& window, float t) override;
};

/// Turns by an angle, in radians anticlockwise.
class ActionRotateBy final : public ActionBy<float> {
public:
    using ActionBy::ActionBy;

private:
    float read(const IWindow& window) const override;
    void apply(IWindow& window, float t) override;
};

/// Turns a window like a card, by scaling each axis with the cosine of its angle (radians).
class ActionFlip final : public ActionFromTo<Point> {
public:
    static constexpr float PI = 3.14f;

    ActionFlip(IWindow* target, uint32_t id, float fromX, float toX, float fromY, float toY, float duration);

private:
    void apply(IWindow& window, float t) override;
};
