/*
 * Shows progress towards the bonus game as a row of stars that turns over to a swirl once enough
 * bingos are in. setBingoCount lights the stars and decides which face is due; m_bonusFace then
 * runs the turn, if one is wanted, followed by an endless swirl. Both the animated turn and the
 * immediate one end in setFlipRadian, which squeezes the panel and chooses the visible part from
 * the angle. Cancelling m_bonusFace is what ends the swirl and makes room for the stars again.
 */
#include "game/modules/room/PanelMiniGameStars.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/effects/DoubleMcATL.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/common/PanelCommonTip.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/room/HandlerRoom.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

#include <cmath>

using namespace act;

namespace {

// setFlipRadian compares its angle with this exact value, so whatever finishes a turn has to pass
// this constant and not another approximation of pi.
constexpr float kHalfTurn = 3.14f;
constexpr float kFlipSeconds = 1;

void explainStars()
{
    PanelCommonTip& tip = PanelCommonTip::getInstance();
    tip.setTip(locateGetTranslation("You can win extra rewards by playing bonus game once you have 6 bingos."));
    tip.show();
}

/// Clips ignore scale, so a window that is squeezed must narrow its own.
void clipToMiddle(IWindow& window, float share)
{
    // Keeps the middle part of the window: 200 wide with a share of 0.5 gives a clip that starts
    // at x = 50 and is 100 wide.
    const Size size = window.getSize();
    window.setClipRect(Rect{size.width * (1 - share) / 2, 0, size.width * share, size.height});
}

}  // namespace

bool PanelMiniGameStars::postAttachedFromXml()
{
    m_PanelBalls = requireChild("m_PanelBalls");
    m_LblBallDesc = m_PanelBalls->requireChild<Label>("m_PanelContent/m_LblBallDesc");
    IWindow* stars = m_PanelBalls->requireChild("m_PanelContent/m_PanelStars");
    for (int32_t i = 0; i < kStars; ++i)
        m_stars[i] = stars->requireChild<Picture>(strformat("m_PicStar%d", i));
    stars->registerEvent(TouchEvent::TOUCH_EVENT_END, this, [] { explainStars(); });

    m_PanelSwirl = requireChild("m_PanelSwirl");
    m_PanelSwirlClipper = m_PanelSwirl->requireChild("m_PanelSwirlClipper");
    m_PicSwirl = m_PanelSwirlClipper->requireChild<Picture>("m_PicSwirl");
    m_DiamondMask = m_PanelSwirl->requireChild("m_DiamondMask");
    m_DiamondMask->setWindowState(WINDOW_STATE_VIRTUAL, true);
    for (auto& diamond : m_diamonds)
        diamond = MovieClipParticle::create(DIAMOND_MC_FILE);
    m_PanelSwirl->requireChild<Button>("m_BtnMinigame")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        dispatchEvent(PanelMiniGameStarsEvent(PanelMiniGameStarsEvent::REQUEST_MINI_GAME_START));
    });

    m_PanelTip = requireChild("m_PanelTip");
    m_LblTip = m_PanelTip->requireChild<Label>("m_LblTip");
    // Starts on the stars with none lit, and lets setFlipRadian choose between the meter and the
    // room's tip before the first real count arrives.
    setBingoCount(0, true, true);
    return true;
}

// Stars from `needed` on are hidden and those below `count` are lit: with 4 needed and a count of
// 3, stars 0 to 2 are lit, star 3 is unlit, and stars 4 and 5 are hidden.
void PanelMiniGameStars::setBingoCount(int32_t count, bool animate, bool flip)
{
    const int32_t needed = HandlerMiniGame::getInstance().getBingoTimesInfo().neededCount;
    for (int32_t i = 0; i < kStars; ++i) {
        m_stars[i]->setVisible(i < needed);
        m_stars[i]->setEnable(i < count);
    }
    // The count is capped for display, so 8 bingos read as (6/6). A translation has to keep the
    // three number places.
    m_LblBallDesc->setText(
        strformat(locateGetTranslation("Get %d to play ! (%d/%d)"), kStars, std::min(count, kStars), kStars));

    // The cancel comes before the angle is set, so that a running turn cannot move the panel off
    // the stars afterwards. A full meter also goes back to the stars when `flip` is false.
    if (!flip || count < needed) {
        m_bonusFace.cancel();
        // A bonus face that is already running is left alone, so repeated updates of a full meter
        // do not start the turn or the swirl over.
        setFlipRadian(0);
    } else if (!m_bonusFace.isActive()) {
        auto flow = atl::group("PanelMiniGameStars:BonusFace");
        if (animate)
            flow->then(createFlipATL());
        else
            setFlipRadian(kHalfTurn);
        flow->then(createSwirlATL());
        m_bonusFace.run(flow);
    }
}

// A shine, then the turn. Each puts its own mark on the panel, a tint or a scale, and clears or
// settles it when it ends or is interrupted.
engine::Ref<TimeLine> PanelMiniGameStars::createFlipATL()
{
    auto shine = atl::play(this, UiAnimationUtil::getShineAction(this, 0, 1, 0.4f), "PanelMiniGameStars:ShineATL");
    shine->setOnStopOrAbort([this] { setTintColor(UiAnimationUtil::DEFAULT_SHINE_COLOR_FROM); });

    // An interrupted turn falls back to the stars.
    auto turn = atl::play(this, lerp(this, &PanelMiniGameStars::setFlipRadian, 0, kHalfTurn, kFlipSeconds),
                          "PanelMiniGameStars:TurnATL");
    turn->setOnStartFun([this] { setFlipRadian(0); });
    // Ends on the exact constant, which setFlipRadian needs to restore the full width.
    turn->setOnStop([this] { setFlipRadian(kHalfTurn); });
    turn->setOnAbort([this] { setFlipRadian(0); });

    auto flip = atl::group("PanelMiniGameStars:FlipATL");
    flip->then(shine);
    flip->then(turn);
    return flip;
}

// Neither part ends by itself, so the group keeps m_bonusFace active until it is cancelled. The
// parts are added side by side, since nothing chained after an endless rotation would get its
// turn.
engine::Ref<TimeLine> PanelMiniGameStars::createSwirlATL()
{
    const auto diamond = [this](int i) {
        return MovieClipATL::INFO_tag{.clip = m_diamonds[i], .host = m_DiamondMask, .offset = DIAMOND_OFFSET};
    };
    auto swirl = atl::group("PanelMiniGameStars:SwirlATL");
    swirl->addSubTimeLine(
        atl::play(this, loop(kForever, rotateTo(m_PicSwirl, 0, 2 * kHalfTurn, 5)), "PanelMiniGameStars:rotation"));
    swirl->addSubTimeLine(
        DoubleMcATL::createATL({.first = diamond(0), .second = diamond(1), .interval = 0.6f, .loops = kForever}));
    return swirl;
}

// Imitates a turn in depth by narrowing the panel to the cosine of the angle. At 0 it is full
// width with the stars; near 1.05 it is half as wide; past a quarter turn the cosine is negative
// and the swirl takes over.
void PanelMiniGameStars::setFlipRadian(float angle)
{
    const float facing = std::cos(angle);
    // The cosine of 3.14 falls just short of -1, so the finished turn is given a width of exactly
    // 1.
    const float width = angle == kHalfTurn ? 1 : std::abs(facing);
    setScale(width, 1);
    clipToMiddle(*m_PanelSwirlClipper, width);
    clipToMiddle(*m_DiamondMask, width);

    // In a room without a bonus game both faces stay hidden at any angle, and the tip takes their
    // place.
    const bool hasGame = HandlerMiniGame::getInstance().canCollectBalls();
    m_PanelBalls->setVisible(hasGame && facing > 0);
    m_PanelSwirl->setVisible(hasGame && facing <= 0);
    m_PanelTip->setVisible(!hasGame);
    if (const HandlerRoom& room = HandlerRoom::getInstance(); !hasGame)
        m_LblTip->setText(room.getGameTipByRoomId(room.getCurrRoomId()));
}

// Indexes -1 and 6 both give star 5, so callers that ask for a position get one for any index.
const Picture& PanelMiniGameStars::getStar(int32_t index) const
{
    return *(index >= 0 && index < kStars ? m_stars[index] : m_stars.back());
}

Point PanelMiniGameStars::getStarScreenPosByIndex(int32_t index) const
{
    return getStar(index).getScreenPosition();
}

Point PanelMiniGameStars::getStarScreenCenterPosByIndex(int32_t index) const
{
    return getStar(index).getScreenPositionCenter();
}
