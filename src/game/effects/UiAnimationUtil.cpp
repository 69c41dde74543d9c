/*
 * Composes window animations from the primitives in act. Most methods only build an action and
 * hand it to the caller to run; popupWindow runs its own. Some also change the window at once,
 * before the action starts: actRisingReward, actShakeIcon and popupWindow. Methods that take an id
 * put it on the outermost action, so that the id stands for the whole animation.
 */
#include "game/effects/UiAnimationUtil.h"

#include "game/utils/GameDefine.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

// Equal scales give null, which combine accepts as an empty slot, so the window's scale is not
// animated.
ActionPtr scaleIfChanged(IWindow* window, Point from, Point to, float duration)
{
    return from != to ? scaleTo(window, from, to, duration) : nullptr;
}

// One pass is there, back and an optional pause, and the loop repeats all three. A pause of 0
// becomes null instead of an empty delay. The way back must end where the way there began, or the
// window jumps between passes.
ActionPtr thereAndBack(uint32_t id, int times, ActionPtr there, ActionPtr back, float pause)
{
    return withId(id, loop(times, sequence(std::move(there), std::move(back), pause != 0 ? delay(pause) : nullptr)));
}

}  // namespace

// Splits both time and distance 20 to 80: a distance of 100 over 1 s moves 20 in the first 0.2 s
// while fading in, then 80 in 0.8 s while fading out. The distance is added to y as it stands, so
// a negative one moves the window up in UI coordinates.
ActionPtr UiAnimationUtil::getRisingLabelAction(IWindow* window, float distance, float duration, uint32_t id)
{
    const float rise = duration * 0.2f;
    const float drift = duration * 0.8f;
    return withId(id,
                  sequence(eased(TweenUtil::TWEEN_TYPE_QUADRATIC, TweenUtil::EASE_IN,
                                 combine(moveBy(window, {0, distance * 0.2f}, rise), alphaTo(window, kFaint, 1, rise))),
                           eased(TweenUtil::TWEEN_TYPE_QUADRATIC, TweenUtil::EASE_OUT,
                                 combine(alphaTo(window, 1, 0, drift), moveBy(window, {0, distance * 0.8f}, drift)))));
}

ActionPtr UiAnimationUtil::actScaleAndAlphaWindow(IWindow* window, float alphaFrom, float alphaTo, Point scaleFrom,
                                                  Point scaleTo, float duration, TweenUtil::TWEEN_TYPE tween,
                                                  TweenUtil::EASE_TYPE ease)
{
    // The alphaTo parameter hides the function of that name, hence the act:: prefix here and in
    // the methods below.
    return eased(tween, ease,
                 combine(alphaFrom != alphaTo ? act::alphaTo(window, alphaFrom, alphaTo, duration) : nullptr,
                         scaleIfChanged(window, scaleFrom, scaleTo, duration)));
}

ActionPtr UiAnimationUtil::actRotateToAndMoveTo(IWindow* window, float rotationFrom, float rotationTo,
                                                Point positionFrom, Point positionTo, float alphaFrom, float alphaTo,
                                                float duration)
{
    return combine(rotateTo(window, rotationFrom, rotationTo, duration),
                   moveTo(window, positionFrom, positionTo, duration),
                   act::alphaTo(window, alphaFrom, alphaTo, duration));
}

ActionPtr UiAnimationUtil::actMoveToAndScaleTo(IWindow* window, Point scaleFrom, Point scaleTo, Point positionFrom,
                                               Point positionTo, float duration)
{
    return combine(moveTo(window, positionFrom, positionTo, duration),
                   act::scaleTo(window, scaleFrom, scaleTo, duration));
}

ActionPtr UiAnimationUtil::actMoveAndAlphaScale(IWindow* window, float alphaFrom, float alphaTo, float duration,
                                                Point positionFrom, Point positionTo, Point scaleFrom, Point scaleTo)
{
    // Move and alpha are animated even when their ends are equal; only an unchanged scale is left
    // out.
    return combine(moveTo(window, positionFrom, positionTo, duration),
                   act::alphaTo(window, alphaFrom, alphaTo, duration),
                   scaleIfChanged(window, scaleFrom, scaleTo, duration));
}

ActionPtr UiAnimationUtil::actTintAndScaleTo(IWindow* window, float duration, Point scaleFrom, Point scaleTo,
                                             Color colourFrom, Color colourTo)
{
    return combine(tintTo(window, colourFrom, colourTo, duration), act::scaleTo(window, scaleFrom, scaleTo, duration));
}

ActionPtr UiAnimationUtil::actAlphaTintAndScaleTo(IWindow* window, float alphaFrom, float alphaTo, float duration,
                                                  Point scaleFrom, Point scaleTo, Color colourFrom, Color colourTo)
{
    // Nests the tint and scale pair in a second combine, so all three run side by side over the
    // same duration.
    return combine(act::alphaTo(window, alphaFrom, alphaTo, duration),
                   actTintAndScaleTo(window, duration, scaleFrom, scaleTo, colourFrom, colourTo));
}

ActionPtr UiAnimationUtil::actScaleAndFillingWhite(IWindow* window, float duration, float whiteFrom, float whiteTo,
                                                   Point scaleFrom, Point scaleTo)
{
    return combine(act::scaleTo(window, scaleFrom, scaleTo, duration), whiten(window, whiteFrom, whiteTo, duration));
}

ActionPtr UiAnimationUtil::actScaleAndFillingWhiteLoop(IWindow* window, float duration, uint32_t id, int times,
                                                       float whiteFrom, float whiteTo, Point scaleFrom, Point scaleTo)
{
    // Each pass starts again from whiteFrom and scaleFrom. There is no way back as in
    // thereAndBack, so differing ends show as a jump between passes.
    return withId(id, loop(times, actScaleAndFillingWhite(window, duration, whiteFrom, whiteTo, scaleFrom, scaleTo)));
}

ActionPtr UiAnimationUtil::getShineAction(IWindow* window, uint32_t id, int times, float duration, Color colourFrom,
                                          Color colourTo)
{
    // The second tint swaps the colours, so each pass ends on colourFrom, ready for the next.
    return thereAndBack(id, times, tintTo(window, colourFrom, colourTo, duration),
                        tintTo(window, colourTo, colourFrom, duration), 0);
}

ActionPtr UiAnimationUtil::getShineAndScaleAction(IWindow* window, uint32_t id, int times, float upDuration,
                                                  float downDuration, float pause, Point scaleFrom, Point scaleTo,
                                                  Color colourFrom, Color colourTo)
{
    // A pass lasts upDuration + downDuration + pause: 0.2, 0.3 and 0.5 make 1 s.
    return thereAndBack(id, times, actTintAndScaleTo(window, upDuration, scaleFrom, scaleTo, colourFrom, colourTo),
                        actTintAndScaleTo(window, downDuration, scaleTo, scaleFrom, colourTo, colourFrom), pause);
}

ActionPtr UiAnimationUtil::actScaleAndAlpha(IWindow* window, float alphaA, float alphaB, int times, uint32_t id,
                                            float durationThere, float durationBack, float pause, Point scaleA,
                                            Point scaleB)
{
    // Both alpha and scale are swapped on the way back. Either is left out of both halves when its
    // two ends are equal.
    return thereAndBack(id, times, actScaleAndAlphaWindow(window, alphaA, alphaB, scaleA, scaleB, durationThere),
                        actScaleAndAlphaWindow(window, alphaB, alphaA, scaleB, scaleA, durationBack), pause);
}

ActionPtr UiAnimationUtil::actZoomInAndOut(IWindow* window, Point scaleFrom, Point scaleTo, float duration, float ratio)
{
    // The ratio is the share of the duration spent on the first scaling: 0.3 of 1 s gives 0.3 s
    // out and 0.7 s back. It must lie between 0 and 1, or one half gets a negative duration. The
    // easing wraps the pair as one, unlike getRisingLabelAction, which eases each step.
    return eased(TweenUtil::TWEEN_TYPE_QUARTIC, TweenUtil::EASE_IN,
                 sequence(act::scaleTo(window, scaleFrom, scaleTo, duration * ratio),
                          act::scaleTo(window, scaleTo, scaleFrom, duration * (1 - ratio))));
}

ActionPtr UiAnimationUtil::actDoublePicture(IWindow* picture, IWindow* copy, float duration, ActionPtr callback,
                                            Point scaleFrom, Point scaleTo, Point copyScaleTo)
{
    // For a duration of 1 s the picture grows for 0.5 s, the callback runs, and the picture
    // shrinks for 0.4 s while the copy fades for 0.5 s. The copy starts at scaleTo, the size the
    // picture has just reached, so that it seems to come off it.
    return sequence(act::scaleTo(picture, scaleFrom, scaleTo, duration * 0.5f), std::move(callback),
                    combine(act::scaleTo(picture, scaleTo, scaleFrom, duration * 0.4f),
                            actScaleAndAlphaWindow(copy, 0.5f, 0, scaleTo, copyScaleTo, duration * 0.5f)));
}

ActionPtr UiAnimationUtil::actCombine(ActionPtr a, ActionPtr b)
{
    // Both actions are moved in, so the caller's pointers are empty afterwards.
    return combine(std::move(a), std::move(b));
}

ActionPtr UiAnimationUtil::actSequeue(ActionPtr a, ActionPtr b)
{
    return sequence(std::move(a), std::move(b));
}

ActionPtr UiAnimationUtil::actShakeWindow(IWindow* window, int times, float pause, uint32_t id)
{
    // The two turns cancel out, so each full pass ends at the rotation it began with, whatever
    // that was. Being cut short during a pass can leave the window up to 0.1 radians off.
    return withId(id,
                  loop(times, sequence(rotateBy(window, -0.1f, 0.01f), delay(pause), rotateBy(window, 0.1f, 0.01f))));
}

ActionPtr UiAnimationUtil::actFlipCard(IWindow* front, IWindow* back, float durationOut, float durationIn,
                                       ActionPtr callback)
{
    constexpr float kEdgeOn = ActionFlip::PI / 2;
    // The front turns until it is edge-on, and the back starts from that same angle. The callback
    // runs between the two, when neither face can be seen, which makes it the moment to swap them.
    return sequence(std::make_unique<ActionFlip>(front, 0, 0, kEdgeOn, 0, 0, durationOut), std::move(callback),
                    std::make_unique<ActionFlip>(back, 0, kEdgeOn, 0, 0, 0, durationIn));
}

ActionPtr UiAnimationUtil::actShakeIcon(IWindow* window)
{
    constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
    constexpr Point kStretched{1, 1.2f};
    constexpr float kLean = -ActionFlip::PI / 4;
    constexpr float kRebound = ActionFlip::PI / 12;
    // The anchor at the middle of the bottom edge makes the icon stretch upwards and lean about
    // its foot. It is set at once and stays after the action has ended.
    if (window)
        window->setAchorPoint({0.5f, 1});
    // Stretches and settles, leans to -45 degrees, swings over to 15 and comes upright: 7 + 7 + 7
    // + 7 + 5 = 33 frames.
    return sequence(scaleTo(window, DEFAULT_SCALE_FROM, kStretched, 7 * kFrame),
                    scaleTo(window, kStretched, DEFAULT_SCALE_FROM, 7 * kFrame), rotateTo(window, 0, kLean, 7 * kFrame),
                    rotateTo(window, kLean, kRebound, 7 * kFrame), rotateTo(window, kRebound, 0, 5 * kFrame));
}

ActionPtr UiAnimationUtil::actRisingReward(IWindow* window, Point start, uint32_t id, float quickRise, float slowRise)
{
    if (!window)
        return nullptr;
    // The window is reset when the action is built, not when it starts, so a previous rise has to
    // be cancelled before this call.
    window->setPosition(start);
    window->setAlpha(1);
    window->setVisible(true);
    // With rises of 40 and 80 the window climbs 120 in 1.1 s and then fades out in 0.133 s. It is
    // left up there, still visible but at alpha 0; RisingReward puts it back when the action ends.
    return withId(id, sequence(combine(moveBy(window, {0, -quickRise}, 0.1f)),
                               combine(moveBy(window, {0, -slowRise}, 1), alphaTo(window, 1, kFaint, 1)),
                               alphaTo(window, kFaint, 0, 0.133f)));
}

Picture* UiAnimationUtil::dupatePicture(const Picture* picture, IWindow* parent)
{
    if (!picture || !parent)
        return nullptr;
    // The copy is created as a child of `parent`. Its position is taken over unchanged, so it
    // covers the original only if both parents share the same origin and scale. Alpha, rotation
    // and tint are not set here.
    auto* copy = parent->createChild<Picture>();
    copy->setScaleMode(picture->getScaleMode());
    copy->setSize(picture->getSize());
    copy->setPieceInfo(picture->getPieceInfo());
    copy->setScale(picture->getScale());
    copy->setPosition(picture->getPosition());
    copy->setVisible(picture->isVisible());
    return copy;
}

bool UiAnimationUtil::popupWindow(IWindow* window, float alphaFrom, float scaleFrom, float duration, float overshoot1,
                                  float overshoot2, float stepDuration)
{
    if (!window)
        return false;
    // Set now, so that the window is not drawn at its old alpha and scale before the first step.
    window->setAlpha(alphaFrom);
    window->setScale(scaleFrom);
    auto steps = sequence(combine(scaleTo(window, scaleFrom, 1, duration), alphaTo(window, alphaFrom, 1, duration)));
    // Each overshoot goes out and back to 1. With 1.1 and 1.05 the scale runs 1, 1.1, 1, 1.05, 1,
    // which adds four times stepDuration. Values below 1 make it dip instead.
    for (const float overshoot : {overshoot1, overshoot2}) {
        steps->addAction(scaleTo(window, 1, overshoot, stepDuration));
        steps->addAction(scaleTo(window, overshoot, 1, stepDuration));
    }
    // The action is given to the manager here, so the caller gets only its result and no action to
    // run or cancel.
    return ActionMgr::getInstance().runAction(std::move(steps));
}
