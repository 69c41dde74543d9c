#pragma once

#include "ui/action/Actions.h"

class Picture;

/// Builds the game's recurring window animations; the caller runs them. A negative `times` is for ever.
class UiAnimationUtil {
public:
    UiAnimationUtil() = delete;

    static constexpr Color DEFAULT_SHINE_COLOR_FROM{1, 1, 1, 1};
    static constexpr Color DEFAULT_SHINE_COLOR_TO{2, 2, 2, 2};
    static constexpr Color SHINE_BRIGHT_COLOR_TO{3, 3, 3, 3};
    static constexpr Point DEFAULT_SCALE_FROM{1, 1};
    static constexpr Point DEFAULT_SCALE_TO{1.2f, 1.2f};
    static constexpr Point DEFAULT_DUP_SCALE{1.5f, 1.5f};
    /// The alpha at which rising labels appear and go.
    static constexpr float kFaint = 0.18f;

    /// Fades in over the first fifth of `distance` (y down) and out over the rest.
    static ActionPtr getRisingLabelAction(IWindow* window, float distance, float duration, uint32_t id = 0);
    /// A property whose two values are equal is left alone.
    static ActionPtr actScaleAndAlphaWindow(IWindow* window, float alphaFrom, float alphaTo, Point scaleFrom,
                                            Point scaleTo, float duration,
                                            TweenUtil::TWEEN_TYPE tween = TweenUtil::TWEEN_TYPE_LINEAR,
                                            TweenUtil::EASE_TYPE ease = TweenUtil::EASE_IN);
    static ActionPtr actRotateToAndMoveTo(IWindow* window, float rotationFrom, float rotationTo, Point positionFrom,
                                          Point positionTo, float alphaFrom, float alphaTo, float duration);
    static ActionPtr actMoveToAndScaleTo(IWindow* window, Point scaleFrom, Point scaleTo, Point positionFrom,
                                         Point positionTo, float duration);
    static ActionPtr actMoveAndAlphaScale(IWindow* window, float alphaFrom, float alphaTo, float duration,
                                          Point positionFrom, Point positionTo, Point scaleFrom = DEFAULT_SCALE_FROM,
                                          Point scaleTo = DEFAULT_SCALE_FROM);
    static ActionPtr actTintAndScaleTo(IWindow* window, float duration, Point scaleFrom, Point scaleTo,
                                       Color colourFrom, Color colourTo);
    /// The tint is written after the alpha, so the alpha of the colours is the one that shows.
    static ActionPtr actAlphaTintAndScaleTo(IWindow* window, float alphaFrom, float alphaTo, float duration,
                                            Point scaleFrom, Point scaleTo, Color colourFrom, Color colourTo);
    static ActionPtr actScaleAndFillingWhite(IWindow* window, float duration, float whiteFrom, float whiteTo,
                                             Point scaleFrom, Point scaleTo);
    static ActionPtr actScaleAndFillingWhiteLoop(IWindow* window, float duration, uint32_t id, int times,
                                                 float whiteFrom, float whiteTo, Point scaleFrom, Point scaleTo);
    /// Tints there and back, each way in `duration`.
    static ActionPtr getShineAction(IWindow* window, uint32_t id, int times, float duration,
                                    Color colourFrom = DEFAULT_SHINE_COLOR_FROM,
                                    Color colourTo = DEFAULT_SHINE_COLOR_TO);
    static ActionPtr getShineAndScaleAction(IWindow* window, uint32_t id, int times, float upDuration,
                                            float downDuration, float pause, Point scaleFrom = DEFAULT_SCALE_FROM,
                                            Point scaleTo = DEFAULT_SCALE_TO,
                                            Color colourFrom = DEFAULT_SHINE_COLOR_FROM,
                                            Color colourTo = DEFAULT_SHINE_COLOR_TO);
    /// From A to B and back, `times` times.
    static ActionPtr actScaleAndAlpha(IWindow* window, float alphaA, float alphaB, int times, uint32_t id,
                                      float durationThere, float durationBack, float pause, Point scaleA, Point scaleB);
    /// Scales there in the share `ratio` of the duration, and back in the rest.
    static ActionPtr actZoomInAndOut(IWindow* window, Point scaleFrom, Point scaleTo, float duration, float ratio);
    /// Swells `picture` and lets it shrink back while its `copy` (see dupatePicture) swells on and fades. `callback`
    /// runs at the peak and may be null.
    static ActionPtr actDoublePicture(IWindow* picture, IWindow* copy, float duration, ActionPtr callback,
                                      Point scaleFrom = DEFAULT_SCALE_FROM, Point scaleTo = DEFAULT_SCALE_TO,
                                      Point copyScaleTo = DEFAULT_DUP_SCALE);
    static ActionPtr actCombine(ActionPtr a, ActionPtr b);
    static ActionPtr actSequeue(ActionPtr a, ActionPtr b);
    /// Tilts the window for `pause` seconds, `times` times.
    static ActionPtr actShakeWindow(IWindow* window, int times, float pause, uint32_t id = 0);
    /// Turns `front` edge-on, runs `callback` (which may be null), and turns `back` in.
    static ActionPtr actFlipCard(IWindow* front, IWindow* back, float durationOut, float durationIn,
                                 ActionPtr callback = nullptr);
    /// Anchors the window at its foot at once; the action stretches it and rocks it.
    static ActionPtr actShakeIcon(IWindow* window);
    /// Shows the window at `start` at once; the action jumps it up, then floats it away. Null for a null window.
    static ActionPtr actRisingReward(IWindow* window, Point start, uint32_t id, float quickRise, float slowRise);

    /// A copy of `picture` that `parent` owns; null when either is null.
    static Picture* dupatePicture(const Picture* picture, IWindow* parent);
    /// Starts at once: grows and fades in, then swings to each overshoot and back, every swing in `stepDuration`.
    static bool popupWindow(IWindow* window, float alphaFrom, float scaleFrom, float duration, float overshoot1,
                            float overshoot2, float stepDuration);
};
