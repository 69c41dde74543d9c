/*
 * Runs the look of one card cell: its number, the mark over it, the reward picture, and the
 * flights that start from it. A daub goes through playInternalAct(), which bounces the mark or
 * skips straight to doMarkEnd(); that sets the final look and, for a correct daub, raises
 * EVENT_MARK_END. The mark methods leave the checked and locked flags to the caller. reset()
 * brings the cell back to an undaubed number.
 */
#include "game/modules/in_game/ButtonLottery.h"

#include "base/Format.h"
#include "game/effects/MovieClipParticle.h"
#include "game/modules/in_game/SpecialRewardATL.h"
#include "game/modules/in_game/treasure/TreasureChestATL.h"
#include "game/modules/in_game/treasure/TreasureRewardATL.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/GameDefine.h"
#include "game/utils/PieceInfoID.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/resources/ColorStyle.h"
#include "ui/resources/UiResMgr.h"
#include "ui/timeline/RootTimeLine.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr uint32_t kEffectTag = 1;

RoomType roomType()
{
    return HandlerRoom::getInstance().getRoomType();
}

// In these rooms a correct daub ends with the background, mark and number hidden, which leaves the
// reward picture in view.
bool uncoversRewards(RoomType type)
{
    using enum RoomType;
    return type == Treasure || type == Easter || type == SavingFish || type == Puzzle;
}

Color colorOf(std::string_view style)
{
    return UiResMgr::getInstance().findColorStyle(style)->getColor(IStyle::STATE::NORMAL);
}

IWindow* topLayer()
{
    return UiSystem::getInstance().getParticleScreen();
}

}  // namespace

ButtonLottery::ButtonLottery()
{
    setPressOffset(0, 0);
}

// Must run before nearly everything else here: reset(), the mark methods and the effects use these
// pointers without a check.
bool ButtonLottery::postAttachedFromXml()
{
    m_PicBg = requireChild<Picture>("m_PicBg");
    m_PicCount = requireChild<Picture>("m_PicCount");
    m_LblCount = requireChild<Label>("m_PicCount/m_LblCount");
    m_PicReward = requireChild<Picture>("m_PicReward");
    m_PanelAnim = requireChild<Panel>("m_PanelAnim");
    m_LblNum = requireChild<Label>("m_LblNum");
    m_PicState = requireChild<Picture>("m_PicState");
    m_PicState->setVisible(false);
    return true;
}

// Reads the style the label has at this moment, so call it before a daub has turned the number
// black. The string is static, and cells pick it up the next time they recolour their number.
void ButtonLottery::updateLotteryAttribute() const
{
    if (m_LblNum)
        TEXT_COLOR_CARD_NUM = m_LblNum->getColorStyle()->getId();
}

void ButtonLottery::resetTheme(int32_t resId)
{
    switch (roomType()) {
    case RoomType::Treasure:
    case RoomType::SavingFish:
    case RoomType::Puzzle:
    case RoomType::ScratchCard:
    case RoomType::Duel:
        m_PicBg->setPieceInfo(strformat(PieceInfoID::ICON_LOTTERY_COMMON_NUM_BG, resId));
        m_PicState->setVisible(false);
        break;
    case RoomType::Easter: m_PicBg->setPieceInfo(strformat(PieceInfoID::ICON_LOTTERY_NUM_BG, resId)); break;
    default: m_PicBg->setPieceInfo("null");
    }
}

void ButtonLottery::reset()
{
    // The last step of the bounce calls doMarkEnd(), which would put the mark back on a cell that
    // has just been reset.
    m_markAct.cancel();
    // Cleared before resetLabelNum(), because isMarkShowNum() reads the auto-mark flag to decide
    // whether the number shows.
    m_autoMarked = m_locked = m_checked = false;
    hideEffect();
    stopBindEffectAnim();
    resetLabelNum(true);
    resetPicState();
    m_PicState->removeAllChildren();
    // Has to follow resetPicState(), which makes the mark visible.
    m_PicState->setVisible(false);
    // hideEffect() leaves this picture alone in the treasure room, so it is cleared here whatever
    // the room.
    m_PicReward->setPieceInfo("null");
    m_PicReward->setVisible(false);
    m_PicReward->setAlpha(1);
    m_PicBg->setVisible(true);
    setCount(0);
    setWindowState(WINDOW_STATE_VIRTUAL, false);
}

bool ButtonLottery::initLottryInfo(int32_t row, int32_t col)
{
    if (row < 0 || row >= GameDefine::kCardSide || col < 0 || col >= GameDefine::kCardSide)
        return false;
    m_row = row;
    m_col = col;
    return true;
}

void ButtonLottery::setBingoNumber(int32_t number)
{
    m_number = number;
    m_LblNum->setInt(number);
    reset();
}

// For a centre cell this must come after setBingoNumber(), whose reset() makes the number visible
// again.
void ButtonLottery::setCenterLottery(bool center)
{
    m_center = center;
    setVisible(false);
    m_LblNum->setVisible(!center);
}

void ButtonLottery::setCount(int32_t count)
{
    m_LblCount->setInt(count);
    m_PicCount->setVisible(count > 0);
}

// The centre and locked cells stop the touch here, so the base button never sees it end.
void ButtonLottery::onTouchEnd(Point point)
{
    if (!m_center && !m_locked)
        Button::onTouchEnd(point);
}

void ButtonLottery::resetLabelNum(bool recolor)
{
    m_LblNum->setVisible(isMarkShowNum());
    m_LblNum->setScale(1);
    m_LblNum->setAlpha(1);
    if (recolor)
        m_LblNum->setColorStyle(TEXT_COLOR_CARD_NUM);
}

void ButtonLottery::resetPicState()
{
    m_PicState->setVisible(true);
    m_PicState->setScale(1);
    m_PicState->setAlpha(1);
}

void ButtonLottery::setMarkUi()
{
    resetLabelNum(false);
    resetPicState();
    m_PicState->setPieceInfo(PieceInfoID::ICON_MARK_SUCC);
    m_LblNum->setColorStyle(TextColor::TEXT_COLOR_BLACK);
}

void ButtonLottery::copyText(Label& label) const
{
    label.setFontSize(m_LblNum->getFontSize());
    label.setSize(m_LblNum->getSize());
    label.resetLabelState(m_LblNum->getLabelState());
    label.setText(m_LblNum->getText());
}

// Reached from the last step of the bounce, or directly when there is no animation. Removing the
// children takes away the copied number that rode on the mark. Without `announce`, as after a
// wrong daub, the mark stays but rewards stay covered and no event goes out.
void ButtonLottery::doMarkEnd(bool announce)
{
    m_markAct.cancel();
    m_PicState->removeAllChildren();
    setMarkUi();
    if (!announce)
        return;
    // Done before the hook and the event, so that whoever handles them finds the cell in its final
    // look.
    if (uncoversRewards(roomType()))
        showBottomReward();
    onEndMark();
    dispatchEvent(ButtonLotteryEvent(ButtonLotteryEvent::EVENT_MARK_END));
}

void ButtonLottery::showBottomReward()
{
    m_PicBg->setVisible(false);
    m_PicState->setVisible(false);
    m_LblNum->setVisible(false);
}

// A daub made by the server gets no bounce, and neither does a correct one if the derived class
// asks to skip it. `correct` is passed on as `announce`.
void ButtonLottery::playInternalAct(bool correct)
{
    if (m_autoMarked || (correct && isSkipSuccessMarkAct())) {
        doMarkEnd(correct);
        return;
    }
    setMarkUi();
    m_PicState->setAlpha(0);
    m_PicState->removeAllChildren();
    // The cell's own number would otherwise stand still behind the copy; doMarkEnd() brings it
    // back through setMarkUi().
    m_LblNum->setVisible(false);

    // A copy of the number rides on the mark while that bounces.
    Label* rider = m_PicState->createChild<Label>();
    copyText(*rider);
    rider->setColorStyle(TextColor::TEXT_COLOR_BLACK);
    rider->setWindowState(WINDOW_STATE_VIRTUAL, true);

    const auto bounce = [this](float from, float to, float frames) {
        return scaleTo(m_PicState, from, to, frames * kFrame);
    };
    // Each scale starts where the one before ended. The steps take 6 + 4 + 3 + 3 + 1 + 1 = 18
    // frames, so EVENT_MARK_END comes 18 frames after the daub began.
    m_markAct.run(sequence(combine(alphaTo(m_PicState, 0, 1, 6 * kFrame), bounce(1, 1.6f, 6)), bounce(1.6f, 0.9f, 4),
                           bounce(0.9f, 1.3f, 3), bounce(1.3f, 0.94f, 3), bounce(0.94f, 1.05f, 1), bounce(1.05f, 1, 1),
                           call([this, correct] { doMarkEnd(correct); })));
}

// The mark ends transparent and enlarged rather than hidden, and it is resetPicState() that
// restores it for the next daub. A copied number left by an unfinished bounce is removed first.
void ButtonLottery::playCancelMarkAct()
{
    resetLabelNum(false);
    resetPicState();
    m_PicState->removeAllChildren();
    m_LblNum->setColorStyle(TextColor::TEXT_COLOR_WHITE);

    const auto vanish = [](IWindow* window) {
        return combine(alphaTo(window, 1, 0, 4 * kFrame), scaleTo(window, 1, 1.77f, 4 * kFrame));
    };
    const auto bounce = [this](float from, float to, float frames) {
        return scaleTo(m_LblNum, from, to, frames * kFrame);
    };
    auto recolor = tintTo(m_LblNum, colorOf(TextColor::TEXT_COLOR_WHITE), colorOf(TEXT_COLOR_CARD_NUM), 4 * kFrame);
    m_markAct.run(sequence(combine(vanish(m_PicState), vanish(m_LblNum)),
                           combine(std::move(recolor), bounce(1.55f, 1, 4)), bounce(1, 1.18f, 3), bounce(1.18f, 1, 3),
                           bounce(1, 1.08f, 1), bounce(1.08f, 1, 1)));
}

std::string_view ButtonLottery::getPieceIdByEffect(int32_t effect)
{
    switch (effect) {
    case EFFECT_COINS: return PieceInfoID::ICON_COIN_PROP;
    case EFFECT_DOUBLE_EXP: return PieceInfoID::ICON_DOUBLE_EXP;
    case EFFECT_DOUBLE_PAYOUT: return PieceInfoID::ICON_N_BINGO_REWARD;
    case EFFECT_CHEST: return PieceInfoID::ICON_BOX;
    default: return {};
    }
}

// An effect without a picture, such as EFFECT_BINGO, leaves the present picture and its visibility
// as they are.
void ButtonLottery::setSpecialEffect(int32_t effect)
{
    const std::string_view piece = getPieceIdByEffect(effect);
    if (piece.empty())
        return;
    m_PicReward->setPieceInfo(piece);
    m_PicReward->setVisible(true);
}

// The effect is recorded even when it has neither picture nor clip, as with EFFECT_AUTO_MARK.
void ButtonLottery::playEffect(int32_t effect)
{
    setSpecialEffect(effect);
    m_effect = effect;
    playBindEffectAnim(effect);
}

// The cell holds the effect from this call on, not from the end of the fade. The picture stays
// transparent until the returned action runs, so the caller has to run it.
ActionPtr ButtonLottery::getStateIconFadeIn(int32_t effect, float seconds)
{
    m_PicReward->setAlpha(0);
    playEffect(effect);
    return alphaTo(m_PicReward, 0, FADE_IN_ALPHA, seconds);
}

// Only EFFECT_BINGO has a clip. It is created first, so that nothing changes if that fails, and an
// earlier clip is removed so that two do not run on top of each other.
void ButtonLottery::playBindEffectAnim(int32_t effect)
{
    const auto clip = effect == EFFECT_BINGO ? MovieClipParticle::create("movie_clips/lijibingo_1.plist") : nullptr;
    if (!clip)
        return;
    stopBindEffectAnim();
    // The clip hangs on the reward picture, which is therefore emptied but kept visible.
    m_PicReward->setPieceInfo("null");
    m_PicReward->setVisible(true);
    clip->bindToWindow(m_PicReward, Effect::kFollowing, kEffectTag);
    clip->play(0, true, MovieClipParticle::kEndless);
}

void ButtonLottery::stopBindEffectAnim()
{
    m_PicReward->removeAllNodesWithTag(kEffectTag);
}

void ButtonLottery::hideEffect()
{
    // In the treasure room the reward picture is what the daub uncovers.
    if (roomType() != RoomType::Treasure) {
        m_PicReward->setPieceInfo("null");
        m_PicReward->setVisible(false);
    }
    m_effect = EFFECT_NONE;
    removeAllNodesWithTag(kEffectTag);
}

std::unique_ptr<Picture> ButtonLottery::duplicatePicture(std::string_view piece) const
{
    if (piece.empty())
        return nullptr;
    auto picture = std::make_unique<Picture>();
    picture->setScaleMode(m_PicState->getScaleMode());
    picture->setSize(m_PicState->getSize());
    picture->setPieceInfo(piece);
    return picture;
}

// The start point is read once, at the call, so the flight does not follow a cell that moves
// afterwards. The root timeline holds the flight, not the cell.
void ButtonLottery::playTreasureEffect(const PanelSpecialReward::REWARD_tag& reward) const
{
    RootTimeLine::getInstance().addSubTimeLine(
        TreasureRewardATL::createATL({reward, topLayer(), getScreenPositionCenter()}));
}

void ButtonLottery::playTreasureChestEffect(std::string_view piece) const
{
    auto picture = std::make_unique<Picture>();
    picture->setScaleMode(Picture::SCALE_MODE::FIT_XY);
    picture->setSize(m_PicReward->getSize());
    picture->setPieceInfo(piece);
    RootTimeLine::getInstance().addSubTimeLine(
        TreasureChestATL::createATL({topLayer(), getScreenPositionCenter(), std::move(picture)}));
}

void ButtonLottery::playSpecialRewardEffect(const PanelSpecialReward::REWARD_tag& reward) const
{
    const Point centre = getScreenPositionCenter();
    RootTimeLine::getInstance().addSubTimeLine(
        SpecialRewardATL::createATL({reward, topLayer(), topLayer(), centre, centre}));
}
