/*
 * Shows the balls drawn in a round as a strip of pictures that roll from slot to slot. Loading the
 * layout measures the slots and clones a fixed set of pictures, which playBallShowAct deals out
 * anew for each step from what HandlerGame holds. When the roll stops, onBallArrived decides what
 * follows: the next ball, the queued number calls or the button for extra balls. The room type and
 * m_extraBalls choose the first slot and when a number is spoken, so both must be set before a
 * ball is shown.
 */
#include "game/modules/in_game/PanelBallList.h"

#include "game/effects/UiAnimationUtil.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/LayoutMarker.h"
#include "game/utils/TextColor.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Button.h"

#include <ranges>

using namespace act;

namespace {

constexpr float kZoomTime = 0.5f;

bool isMegaRoom()
{
    return HandlerRoom::getInstance().getRoomType() == RoomType::Mega;
}

void callNumber(int32_t number)
{
    SoundMgr::getInstance().playSfx(std::to_string(number));
}

}  // namespace

bool PanelBallList::postAttachedFromXml()
{
    m_PicBorder = requireChild<Picture>("m_PicBorder");
    m_hint.attach(requireChild<Picture>("m_PicHintNumber"));
    HandlerNewbie::getInstance().registerEvent(HandlerNewbieEvent::NEWBIE_EVENT_HIDE_NEW_NUM_HINT, this,
                                               [this] { m_hint.show(false); });
    // The model is needed only here: it gives the sizes and the clones, and dies when this method
    // ends. The clones stay as children of the strip.
    const auto model = detachChild(requireChild<PictureAwardBall>("m_PicBall"));
    if (!model)
        return false;

    const Rect first = takeMarker(*this, "m_PicCoorH");
    m_largeSlot = model->getPosition();
    m_smallScale = calculateScale(model->getScaleMode(), model->getSize(), {first.width, first.height});
    // Lines up the centres of the unscaled ball and the small slot. With the large slot at x 0, a
    // marker at 100 that is 50 wide and a ball 80 wide, the gap is 100 - 0 - 15 = 85; the ball
    // then spans 85 to 165, centred on 125 like the marker.
    m_firstGap = first.x - m_largeSlot.x - (model->getSize().width - first.width) / 2;
    m_spacing = takeMarker(*this, "m_PicCoorH2").x - first.x;
    m_layoutColor = model->getTextColor();

    for (PictureAwardBall*& ball : m_balls)
        ball = addChild(cloneWindow(*model));
    hideBalls();
    return true;
}

float PanelBallList::calculateScale(Picture::SCALE_MODE mode, Size ball, Size slot)
{
    switch (mode) {
    case Picture::SCALE_MODE::FIT_X: return slot.width / ball.width;
    case Picture::SCALE_MODE::FIT_Y: return slot.height / ball.height;
    case Picture::SCALE_MODE::FIT_XY:
    // The smaller ratio keeps the whole ball inside the slot: a ball of 80 by 80 in a slot of 40
    // by 30 gives min(0.5, 0.375) = 0.375.
    case Picture::SCALE_MODE::STRETCH: return std::min(slot.width / ball.width, slot.height / ball.height);
    default: return 1;
    }
}

void PanelBallList::resetTheme(int32_t resId)
{
    m_resId = resId;
    m_numberOffset = HandlerRoom::getInstance().getBallOffsetByResId(resId);
    for (PictureAwardBall* ball : m_balls)
        ball->setTextColor(isMegaRoom() ? TextColor::TEXT_COLOR_BROWN : m_layoutColor);
}

void PanelBallList::hideBalls()
{
    for (PictureAwardBall* ball : m_balls)
        ball->setVisible(false);
    // Forgotten here so that zoom does not take a picture since dealt to a small slot for the
    // full-size one.
    m_largeBall = nullptr;
}

void PanelBallList::showList()
{
    HandlerGame& game = HandlerGame::getInstance();
    hideBalls();
    game.registerEvent(HandlerGameEvent::EVENT_SHOW_REWARD_BALL, this, &PanelBallList::onShowRewardBall);
    // A round that is resumed comes with all of its balls at once.
    while (game.getNextBallInfo() && game.UpdateBallInfo()) {
    }
    playBallShowAct();
}

void PanelBallList::hideList()
{
    HandlerGame::getInstance().unregisterEvent(HandlerGameEvent::EVENT_SHOW_REWARD_BALL, this);
    m_calls.cancel();
    m_numbersToCall.clear();
}

void PanelBallList::switchToGoOnBingo(bool on)
{
    m_extraBalls = on;
    m_PicBorder->setVisible(!on);
    setEnableGetExtralBallBtn(true);
    hideBalls();
}

void PanelBallList::setBtnGetExtra(Button* button)
{
    m_BtnGetExtra = button;
}

void PanelBallList::setEnableGetExtralBallBtn(bool enable)
{
    if (m_BtnGetExtra)
        m_BtnGetExtra->setEnable(enable);
}

void PanelBallList::onShowRewardBall()
{
    constexpr int kBallsPerMegaDraw = 5;
    const HandlerGame& game = HandlerGame::getInstance();
    m_calls.cancel();
    m_numbersToCall.clear();
    if (m_extraBalls) {
        setEnableGetExtralBallBtn(false);
    } else if (isMegaRoom() && game.getNextBallInfo()) {
        // Taken from the back: if the list ends in 11, 12, 13, 14, 15, the queue holds 15, 14, 13,
        // 12, 11. A list of fewer than five gives what it has.
        for (const auto& ball : game.getVecBallInfo() | std::views::reverse | std::views::take(kBallsPerMegaDraw))
            m_numbersToCall.push_back(ball.number);
    }
    playBallShowAct();
}

Point PanelBallList::getSlotPosition(int32_t slot) const
{
    return slot == 0 ? m_largeSlot : m_largeSlot + Point{m_firstGap + static_cast<float>(slot - 1) * m_spacing, 0};
}

ActionPtr PanelBallList::moveIntoSlot(PictureAwardBall* ball, int32_t slot) const
{
    constexpr float kDropTime = 0.6f;
    constexpr float kRollTime = 0.4f;
    // Slot 0 is entered from one ball height above, the others from the slot before them. A ball
    // bound for slot 1 leaves the large slot at full size and shrinks on the way.
    const Point from = slot == 0 ? m_largeSlot - Point{0, ball->getSize().height} : getSlotPosition(slot - 1);
    const float scale = slot <= 1 ? 1 : m_smallScale;
    ball->setPosition(from);
    ball->setScale(scale);
    ball->setRotation(0);
    if (slot == 0)
        return eased(TweenUtil::TWEEN_TYPE_BOUNCE, TweenUtil::EASE_OUT, moveTo(ball, from, m_largeSlot, kDropTime));
    return combine(moveTo(ball, from, getSlotPosition(slot), kRollTime), scaleTo(ball, scale, m_smallScale, kRollTime),
                   rotateTo(ball, 0, -6.28f, kRollTime));
}

void PanelBallList::playBallShowAct()
{
    m_roll.cancel();
    m_zoom.cancel();
    const HandlerGame& game = HandlerGame::getInstance();
    if (game.isGameOver() || !game.getNextBallInfo())
        return;
    if (!isMegaRoom())
        callNumber(game.getNextBallInfo()->number);
    m_hint.show(HandlerNewbie::getInstance().isNewbieHelp());

    // A draw of several balls may have skipped some, whose pictures would otherwise stay where they lay.
    hideBalls();
    auto moves = combine();
    int32_t slot = m_extraBalls ? 2 : isMegaRoom() ? 1 : 0;
    for (int32_t index = game.getCurrBallIndex(); index >= 0 && slot < m_slots; --index, ++slot) {
        // The remainder gives neighbouring balls different pictures and lets a ball keep its own
        // as it moves on. With 6 slots and current index 9, slot 0 takes picture 9 % 7 = 2, slot 1
        // takes picture 1, and slot 5, holding ball 4, takes picture 4.
        PictureAwardBall* ball = m_balls[static_cast<size_t>(index % (m_slots + 1))];
        ball->setBallInfo(*game.getBallInfoByIndex(index), m_resId, m_numberOffset);
        ball->setVisible(true);
        if (slot == 0)
            m_largeBall = ball;
        moves->addAction(moveIntoSlot(ball, slot));
    }
    m_roll.run(std::move(moves))->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelBallList::onBallArrived);
}

void PanelBallList::onBallArrived()
{
    constexpr float kExtraBallPause = 1;
    const bool inTurn = m_extraBalls || isMegaRoom();
    // Only these two modes advance the game from here, one ball at a time, until UpdateBallInfo
    // returns false.
    if (inTurn && HandlerGame::getInstance().UpdateBallInfo())
        UiSystem::getInstance().scheduleUpdateOnce(m_extraBalls ? kExtraBallPause : 0, this,
                                                   &PanelBallList::playBallShowAct);
    else if (m_extraBalls)
        setEnableGetExtralBallBtn(true);
    else
        callQueuedNumbers();

    m_flash.run(UiAnimationUtil::getShineAction(m_PicBorder, 0, 1, 0.2f, UiAnimationUtil::DEFAULT_SHINE_COLOR_FROM,
                                                UiAnimationUtil::SHINE_BRIGHT_COLOR_TO));
}

void PanelBallList::callQueuedNumbers()
{
    constexpr float kPauseBetweenCalls = 2;
    if (m_numbersToCall.empty())
        return;
    auto calls = sequence();
    // The queue is emptied as it is read, so a later arrival does not call the same numbers again.
    for (const int32_t number : std::exchange(m_numbersToCall, {})) {
        calls->addAction(call([number] { callNumber(number); }));
        calls->addAction(delay(kPauseBetweenCalls));
    }
    m_calls.run(std::move(calls));
}

PictureAwardBall* PanelBallList::notifyMarked(int32_t number, ActionSequeue& sequence)
{
    // Hidden pictures may still carry the number of an earlier ball, so visibility is checked as
    // well.
    const auto found = std::ranges::find_if(
        m_balls, [number](const PictureAwardBall* ball) { return ball->isVisible() && ball->getNumber() == number; });
    if (found == m_balls.end())
        return nullptr;
    sequence.addAction(delay(kZoomTime));
    UiSystem::getInstance().scheduleUpdateOnce(0, this, [this, ball = *found] { zoom(ball); });
    return *found;
}

void PanelBallList::zoom(PictureAwardBall* ball)
{
    // A ball that is still shrinking into its slot must come to rest at the slot's scale.
    const Point rest = ball == m_largeBall ? Point{1, 1} : Point{m_smallScale, m_smallScale};
    // A swell already running is left to finish, and the new request is dropped.
    if (!m_zoom.isActive())
        m_zoom.run(UiAnimationUtil::actZoomInAndOut(ball, rest, rest * 1.2f, kZoomTime, 0.6f));
}
