/*
 * Builds the whole show in the constructor: a badge is cloned and given its reward, its event
 * picture is taken out to flash by itself, and the rocket and the rising badge are added beside
 * it. The timeline owns both badge and picture, because the steps inside it work on them by plain
 * pointer. The hosts are weak references, since a window may be gone by the time a step plays.
 */
#include "game/modules/in_game/SpecialRewardATL.h"

#include "game/effects/RocketATL.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Picture.h"

using engine::Ref;

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr float kLaunchTime = 0.5f;
constexpr float TIME_WHINESS = 4 * kFrame;
constexpr float TIME_WHINESS2 = 12 * kFrame;
constexpr float TIME_SCALE1 = 2 * kFrame;
constexpr float TIME_SCALE2 = 3 * kFrame;
constexpr float TIME_ALPHA_PIC = 12 * kFrame;
constexpr float TIME_EVENT_PIC_DELAY = 4 * kFrame;
// The 0.5 matches kLaunchTime but is not tied to it, so a change to one has to be repeated in the
// other.
constexpr float TIME_RISING_DELAY = 4 * kFrame + 0.5f;
constexpr float kFloatAwayAt = 9 * kFrame;

Ref<TimeLine> flash(Picture* picture, const WeakRef<IWindow>& host, Point centre)
{
    using namespace act;
    // Runs when the step starts, not when it is built. The position is that of the top left
    // corner, hence half the size is taken off the centre.
    const auto appear = [picture, host, centre] {
        if (host)
            host->addChild(picture);
        picture->setPosition(centre - halfOf(picture->getSize()));
    };
    auto step = atl::call(picture, appear, "SpecialRewardATL:EventTypePicATL");
    // Takes the picture off its host however the step ends, as the host does not own it.
    step->setOnStopOrAbort([picture] { picture->removeFromParent(); });
    step->addSubTimeLine(atl::play(picture, whiten(picture, 0, 1, TIME_WHINESS)), nullptr, kLaunchTime);
    // Swells for 2 frames, shrinks back for 3, then loses its white and fades together over 12: 17
    // frames in all.
    auto swellAndFade = sequence(scaleTo(picture, 1, 1.2f, TIME_SCALE1), scaleTo(picture, 1.2f, 1, TIME_SCALE2),
                                 combine(whiten(picture, 1, 0, TIME_WHINESS2), alphaTo(picture, 1, 0, TIME_ALPHA_PIC)));
    step->addSubTimeLine(atl::play(picture, std::move(swellAndFade)), nullptr, TIME_EVENT_PIC_DELAY);
    return step;
}

}  // namespace

Ref<SpecialRewardATL> SpecialRewardATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<SpecialRewardATL>::adopt(new SpecialRewardATL(info, std::move(name)));
}

SpecialRewardATL::SpecialRewardATL(const INFO_tag& info, std::string name)
    : TimeLine(std::move(name)), m_badge(PanelSpecialReward::getInstance().clone())
{
    // Without a badge the timeline stays empty, and the rocket does not fly either.
    if (!m_badge)
        return;
    m_badge->setReward(info.reward);
    m_picture = m_badge->giveOverEventTypePicture();

    // Stays null when the badge has no event picture; the rising is then added without a step to
    // refer to.
    TimeLine* flashed = m_picture ? addSubTimeLine(flash(m_picture.get(), info.badgeHost, info.centre)) : nullptr;
    addSubTimeLine(RocketATL::createATL({.host = info.rocketHost, .start = info.rocketStart}), nullptr, kLaunchTime);
    addSubTimeLine(
        m_badge->createRisingATL(info.badgeHost, info.centre, kFloatAwayAt, "SpecialRewardATL:RewardRisingAT"), flashed,
        TIME_RISING_DELAY);
}

SpecialRewardATL::~SpecialRewardATL() = default;
