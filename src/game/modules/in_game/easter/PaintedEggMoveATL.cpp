/*
 * Builds one egg's move as a chain: place it at the start, let it bounce to the target, then
 * glint. The values are copied out of the info, so that may be gone when the steps run, but the
 * egg itself must outlive them.
 */
#include "game/modules/in_game/easter/PaintedEggMoveATL.h"

#include "game/effects/UiAnimationUtil.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"

namespace {

constexpr Point kInBasket{0, -30};
constexpr float kDropTime = 0.6f;
constexpr float kGlintTime = 0.2f;
constexpr Color kPlain{1, 1, 1, 1};
constexpr Color kGlint{1.2f, 1.2f, 1.2f, 1.2f};

}  // namespace

engine::Ref<PaintedEggMoveATL> PaintedEggMoveATL::createATL(const INFO_tag& info, std::string name)
{
    return engine::Ref<PaintedEggMoveATL>::adopt(new PaintedEggMoveATL(info, std::move(name)));
}

PaintedEggMoveATL::PaintedEggMoveATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name))
{
    Picture* egg = info.egg;
    const Point from = info.from;
    // For the basket row info.to is ignored: a basket at (200, 500) gives a target of (200, 470).
    const Point target = info.row == kBasketRow ? info.basket->getPosition() + kInBasket : info.to;

    auto move = atl::call(egg, [egg, from] { egg->setPosition(from); }, "PaintedEggMoveATL::createMoveEggPicATL");
    move->then(atl::play(
        egg, act::eased(TweenUtil::TWEEN_TYPE_BOUNCE, TweenUtil::EASE_OUT, act::moveTo(egg, from, target, kDropTime))));
    move->then(atl::play(egg, UiAnimationUtil::getShineAction(egg, 0, 1, kGlintTime, kPlain, kGlint)));
    // An interrupted move still leaves the egg at its target and without a half-played glint.
    move->setOnStopOrAbort([egg, target] {
        egg->setPosition(target);
        egg->setTintColor(kPlain);
    });
    addSubTimeLine(move);
}
