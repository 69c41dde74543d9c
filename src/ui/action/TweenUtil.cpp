#include "ui/action/TweenUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

// Each curve is written out with the rounded constants that the game's animations were tuned with, so the
// sinusoidal ease-in ends a hair short of 1.
namespace {

using Curve = float (*)(float);

constexpr float kQuarterTurn = 1.5707f;
constexpr float kHalfTurn = 3.1415f;
constexpr float kFullTurn = 6.283f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = 0.075f;  ///< A quarter of the period.
constexpr float kBackOvershoot = 1.70158f;
/// Squeezed into half the time, the in-out curve needs a deeper swing to overshoot as far.
constexpr float kBackInOutOvershoot = 2.5949094f;

float linear(float t)
{
    return t;
}

float quadraticEaseIn(float t)
{
    return t * t;
}

float quadraticEaseOut(float t)
{
    return -t * (t - 2);
}

float quadraticEaseInOut(float t)
{
    const float u = 2 * t;
    return t < 0.5f ? 2 * t * t : -0.5f * ((u - 1) * (u - 3) - 1);
}

float cubicEaseIn(float t)
{
    return t * t * t;
}

float cubicEaseOut(float t)
{
    const float s = t - 1;
    return s * s * s + 1;
}

float cubicEaseInOut(float t)
{
    const float u = 2 * t;
    return t < 0.5f ? 4 * t * t * t : (t - 1) * (u - 2) * (u - 2) + 1;
}

float quarticEaseIn(float t)
{
    return t * t * t * t;
}

float quarticEaseOut(float t)
{
    const float s = t - 1;
    return 1 - s * s * s * s;
}

float quarticEaseInOut(float t)
{
    const float s = t - 1;
    return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * s * s * s * s;
}

float quinticEaseIn(float t)
{
    return t * t * t * t * t;
}

float quinticEaseOut(float t)
{
    const float s = t - 1;
    return s * s * s * s * s + 1;
}

float quinticEaseInOut(float t)
{
    const float s = t - 1;
    return t < 0.5f ? 16 * t * t * t * t * t : 16 * s * s * s * s * s + 1;
}

float sinusoidalEaseIn(float t)
{
    return 1 - std::cos(kQuarterTurn * t);
}

float sinusoidalEaseOut(float t)
{
    return std::sin(kQuarterTurn * t);
}

float sinusoidalEaseInOut(float t)
{
    return -0.5f * (std::cos(kHalfTurn * t) - 1);
}

float exponentialEaseIn(float t)
{
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float exponentialEaseOut(float t)
{
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

float exponentialEaseInOut(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float u = 2 * t;
    return t < 0.5f ? 0.5f * std::exp2(10 * (u - 1)) : 0.5f * (2 - std::exp2(-10 * (u - 1)));
}

/// A square root that gives 0 rather than NaN just outside 0..1.
float root(float x)
{
    return std::sqrt(std::max(0.f, x));
}

float circularEaseIn(float t)
{
    return 1 - root(1 - t * t);
}

float circularEaseOut(float t)
{
    return root(t * (2 - t));
}

float circularEaseInOut(float t)
{
    const float u = 2 * t;
    return t < 0.5f ? -0.5f * (root(1 - 4 * t * t) - 1) : 0.5f * (root(1 - (u - 2) * (u - 2)) + 1);
}

/// The swing of the elastic curves at `a`, measured from the point where the swinging settles.
float elasticSwing(float a)
{
    return std::sin((a - kElasticShift) * kFullTurn / kElasticPeriod);
}

// The ease-in swings towards its end, so its phase is taken from there (t - 1), as in the in-out curve's first
// half: it then meets 1 at its end instead of leaping there from -0.5.
float elasticEaseIn(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return -(std::exp2(10 * (t - 1)) * elasticSwing(t - 1));
}

float elasticEaseOut(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return std::exp2(-10 * t) * elasticSwing(t) + 1;
}

float elasticEaseInOut(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float a = 2 * t - 1;
    return t < 0.5f ? -0.5f * std::exp2(10 * a) * elasticSwing(a) : 0.5f * std::exp2(-10 * a) * elasticSwing(a) + 1;
}

float backEaseIn(float t)
{
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float backEaseOut(float t)
{
    const float s = t - 1;
    return s * s * ((kBackOvershoot + 1) * s + kBackOvershoot) + 1;
}

float backEaseInOut(float t)
{
    const float u = 2 * t;
    constexpr float s2 = kBackInOutOvershoot;
    if (t < 0.5f)
        return 0.5f * u * u * ((s2 + 1) * u - s2);
    const float v = u - 2;
    return 0.5f * (v * v * ((s2 + 1) * v + s2) + 2);
}

float bounceEaseOut(float t)
{
    const auto arc = [t](float apex, float height) { return 7.5625f * (t - apex) * (t - apex) + height; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f)
        return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float bounceEaseIn(float t)
{
    return 1 - bounceEaseOut(1 - t);
}

float bounceEaseInOut(float t)
{
    const float u = 2 * t;
    return t < 0.5f ? 0.5f * bounceEaseIn(u) : 0.5f * bounceEaseOut(u - 1) + 0.5f;
}

/// In, out and in-out of each family, in the order of TWEEN_TYPE.
constexpr std::array<Curve, size_t{TweenUtil::NUM_TWEEN_TYPE} * TweenUtil::NUM_EASE_TYPE> kCurves = {
    linear,
    linear,
    linear,  //
    quadraticEaseIn,
    quadraticEaseOut,
    quadraticEaseInOut,  //
    cubicEaseIn,
    cubicEaseOut,
    cubicEaseInOut,  //
    quarticEaseIn,
    quarticEaseOut,
    quarticEaseInOut,  //
    quinticEaseIn,
    quinticEaseOut,
    quinticEaseInOut,  //
    sinusoidalEaseIn,
    sinusoidalEaseOut,
    sinusoidalEaseInOut,  //
    exponentialEaseIn,
    exponentialEaseOut,
    exponentialEaseInOut,  //
    circularEaseIn,
    circularEaseOut,
    circularEaseInOut,  //
    elasticEaseIn,
    elasticEaseOut,
    elasticEaseInOut,  //
    backEaseIn,
    backEaseOut,
    backEaseInOut,  //
    bounceEaseIn,
    bounceEaseOut,
    bounceEaseInOut};

}  // namespace

float TweenUtil::tween(float t, TWEEN_TYPE type, EASE_TYPE ease)
{
    if (type < TWEEN_TYPE_LINEAR || type >= NUM_TWEEN_TYPE || ease < EASE_IN || ease >= NUM_EASE_TYPE)
        return t;
    return kCurves[size_t{NUM_EASE_TYPE} * type + ease](t);
}
