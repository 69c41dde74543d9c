#include "ui/action/TweenUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

// Only the ease-in of each family is written out: its ease-out is that curve turned about (0.5, 0.5), and its
// ease-in-out is the two joined at the middle.
namespace {

using Curve = float (*)(float);

constexpr float kQuarterTurn = 1.5707f;
constexpr float kFullTurn = 6.283f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float linear(float t)
{
    return t;
}

float quadraticEaseIn(float t)
{
    return t * t;
}

float cubicEaseIn(float t)
{
    return t * t * t;
}

float quarticEaseIn(float t)
{
    return t * t * t * t;
}

float quinticEaseIn(float t)
{
    return t * t * t * t * t;
}

float sinusoidalEaseIn(float t)
{
    return t >= 1 ? 1 : 1 - std::cos(kQuarterTurn * t);
}

float exponentialEaseIn(float t)
{
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float circularEaseIn(float t)
{
    return 1 - std::sqrt(std::max(0.f, 1 - t * t));
}

float elasticEaseIn(float t)
{
    if (t <= 0 || t >= 1)
        return std::clamp(t, 0.f, 1.f);
    return -exponentialEaseIn(t) * std::sin((t - 1 - kElasticPeriod / 4) * kFullTurn / kElasticPeriod);
}

float backEaseIn(float t)
{
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

/// Squeezed into half the time, the curve needs a deeper swing to overshoot as far.
float deepBackEaseIn(float t)
{
    return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot);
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

constexpr std::array<Curve, TweenUtil::NUM_TWEEN_TYPE> kEaseIn = {
    linear,         quadraticEaseIn, cubicEaseIn, quarticEaseIn, quinticEaseIn, sinusoidalEaseIn, exponentialEaseIn,
    circularEaseIn, elasticEaseIn,   backEaseIn,  bounceEaseIn};

}  // namespace

float TweenUtil::tween(float t, TWEEN_TYPE type, EASE_TYPE ease)
{
    if (type <= TWEEN_TYPE_LINEAR || type >= NUM_TWEEN_TYPE)
        return t;
    const Curve easeIn = type == TWEEN_TYPE_BACK && ease == EASE_INOUT ? deepBackEaseIn : kEaseIn[type];
    switch (ease) {
    case EASE_IN: return easeIn(t);
    case EASE_OUT: return 1 - easeIn(1 - t);
    case EASE_INOUT: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    default: return t;
    }
}
