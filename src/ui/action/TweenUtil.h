#pragma once

/// The easing curves. Each maps a fraction of the time, 0 to 1, to a fraction of the way; some overshoot.
class TweenUtil {
public:
    // Plain enumerations: scripts know these numbers.
    enum TWEEN_TYPE : int {
        TWEEN_TYPE_LINEAR,
        TWEEN_TYPE_QUADRATIC,
        TWEEN_TYPE_CUBIC,
        TWEEN_TYPE_QUARTIC,
        TWEEN_TYPE_QUINTIC,
        TWEEN_TYPE_SINUSOIDAL,
        TWEEN_TYPE_EXPONENTIAL,
        TWEEN_TYPE_CIRCULAR,
        TWEEN_TYPE_ELASTIC,
        TWEEN_TYPE_BACK,
        TWEEN_TYPE_BOUNCE,
        NUM_TWEEN_TYPE
    };
    enum EASE_TYPE : int { EASE_IN, EASE_OUT, EASE_INOUT, NUM_EASE_TYPE };

    /// An unknown type or ease is linear.
    static float tween(float t, TWEEN_TYPE type, EASE_TYPE ease);

    /// The value at fraction `t` of the way, exact at both ends.
    template <class T>
    static T mix(const T& from, const T& to, float t)
    {
        return from * (1 - t) + to * t;
    }

    /// How much of `duration` has passed, at most 1. No duration has always passed.
    static float progress(float elapsed, float duration) { return elapsed < duration ? elapsed / duration : 1; }
};
