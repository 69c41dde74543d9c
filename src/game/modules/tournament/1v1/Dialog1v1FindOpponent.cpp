/*
 * Leads the player from the search to the ready message. After setupUi has set the amounts,
 * findOpponent starts the roller and foundOpponent stops it on a head; the roller's end event then
 * plays a flash, whose last step sends both stakes flying. Each gem moves the counters through
 * payIn, and the end of the opponent's flight settles them and reports ready. Closing breaks this
 * chain at whatever point it has reached.
 */
#include "game/modules/tournament/1v1/Dialog1v1FindOpponent.h"

#include "game/custom_controls/LabelLoading.h"
#include "game/custom_controls/UserImage.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/role/OwnHead.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"
#include "game/modules/tournament/1v1/PanelOpponentRoller.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"

using namespace act;

bool Dialog1v1FindOpponent::onInitialized()
{
    m_LblReward = requireChild<Label>("m_PanelReward/m_LblReward");
    m_PicReward = requireChild<Picture>("m_PicReward");
    m_self.label = requireChild<Label>("m_PanelFeeSelf/m_LblFeeSelf");
    m_self.icon = requireChild<Picture>("m_PicFeeSelf");
    m_opponent.label = requireChild<Label>("m_PanelFeeOpponent/m_LblFeeOpponent");
    m_opponent.icon = requireChild<Picture>("m_PicFeeOpponent");
    m_HeadSelf = requireChild<UserImage>("m_PicSelfBg/m_HeadSelf");

    m_OpponentRoller = requireChild<PanelOpponentRoller>("m_OpponentRoller");
    m_OpponentRoller->setClipRect(makeRect({}, m_OpponentRoller->getSize()));
    m_LblSeekOpponent = requireChild<LabelLoading>("m_LblSeekOpponent");
    m_LblSeekOpponent->setDefaultMsg(locateGetTranslation("Finding Opponent"));
    m_BtnCancel = requireChild<Button>("m_BtnCancel");
    m_BtnCancel->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                               [] { HandlerGame1v1::getInstance().cancelMatch1v1(); });
    return true;
}

void Dialog1v1FindOpponent::onClose()
{
    // Each pending callback is cut off here; otherwise a flash or flight that outlasts the dialog
    // could still report the player as ready.
    m_OpponentRoller->unregisterEvent(this);
    m_flash.cancel();
    m_self.flight.cancel();
    m_opponent.flight.cancel();
}

// Merely closing would leave the player at an empty table with the search going on.
bool Dialog1v1FindOpponent::onKeyPressed(KEY_CODE code)
{
    if (code == KEY_CODE::BACK && m_BtnCancel->isEnable())
        HandlerGame1v1::getInstance().cancelMatch1v1();
    // Back yields true even while cancelling is disabled.
    return code == KEY_CODE::BACK;
}

void Dialog1v1FindOpponent::setupUi()
{
    showOwnHead(*m_HeadSelf);
    const auto* tier = HandlerGame1v1::getInstance().getChosenMatchCfg();
    if (!tier)
        return;
    m_self.shown = m_opponent.shown = tier->buyIn;
    m_rate = tier->rate;
    m_fullPot = tier->reward;
    m_pot = 0;
    showAmounts();
}

void Dialog1v1FindOpponent::findOpponent()
{
    // Registered anew for each search, because onRollEnd and stopFindOpponent both remove it.
    m_OpponentRoller->registerEvent(PanelOpponentRollerEvent::ROLL_END, this, &Dialog1v1FindOpponent::onRollEnd);
    m_OpponentRoller->reset();
    m_OpponentRoller->setScale(1);
    m_OpponentRoller->startRolling();
    m_BtnCancel->setEnable(true);
    m_LblSeekOpponent->startAutoLoading();
}

void Dialog1v1FindOpponent::foundOpponent(int32_t headId)
{
    constexpr float kShortestRoll = 1;
    // An opponent announced after the dialog has closed is ignored.
    if (!isShow())
        return;
    m_BtnCancel->setEnable(false);
    m_OpponentRoller->stopRolling(headId, kShortestRoll);
    m_LblSeekOpponent->endAutoLoading();
}

void Dialog1v1FindOpponent::stopFindOpponent()
{
    // The listener goes before the roller is stopped, so that this stop cannot set off the flash
    // and the pot.
    m_OpponentRoller->unregisterEvent(this);
    m_OpponentRoller->stopRolling(1, 0);
    m_LblSeekOpponent->endAutoLoading();
}

void Dialog1v1FindOpponent::onRollEnd()
{
    constexpr Point kRest = UiAnimationUtil::DEFAULT_SCALE_FROM;
    constexpr Point kSwollen = UiAnimationUtil::DEFAULT_SCALE_TO;
    IWindow* roller = m_OpponentRoller;
    roller->unregisterEvent(this);

    auto settle = eased(TweenUtil::TWEEN_TYPE_BOUNCE, TweenUtil::EASE_OUT, scaleTo(roller, kSwollen, kRest, 0.25f));
    auto flow = atl::group("Dialog1v1FindOpponent::onRollEnd");
    flow->then(atl::play(this, combine(whiten(roller, 0, 1, 0.1f), scaleTo(roller, kRest, kSwollen, 0.1f))), 0.2f);
    flow->then(atl::play(this, combine(whiten(roller, 1, 0, 0.25f), std::move(settle))), 0.1f);
    flow->then(atl::call(this, &Dialog1v1FindOpponent::fillPot));
    m_flash.run(flow);
}

void Dialog1v1FindOpponent::fillPot()
{
    HandlerGame1v1& duel = HandlerGame1v1::getInstance();
    // Without a tier there is nothing to fly, but the ready message still has to go out.
    if (!duel.getChosenMatchCfg())
        return duel.match1v1Ready();
    // The callback holds a reference to the stake, which works because both stakes are members of
    // the dialog.
    const auto from = [this](Stake& stake) { return [this, &stake](int32_t amount) { payIn(stake, amount); }; };
    // Each side carries half the pot, rounded down: for 91 both fly 45, and onPotFilled makes up
    // the last one. Only the second flight has an end callback, so ready is reported once.
    m_self.flight.start(*m_self.icon, *m_PicReward, m_fullPot / 2, from(m_self));
    m_opponent.flight.start(*m_opponent.icon, *m_PicReward, m_fullPot / 2, from(m_opponent), [this] { onPotFilled(); });
}

void Dialog1v1FindOpponent::payIn(Stake& stake, int32_t amount)
{
    // A gem in the pot has cost more than it is worth: the house keeps the difference.
    if (m_rate > 0) {
        // At a rate of 0.5, gems worth 10 take 20 off the stake. The cost is capped at what is
        // still shown, so the stake cannot drop below zero.
        const double cost = static_cast<float>(amount) / m_rate;
        stake.shown -= static_cast<int32_t>(std::min<double>(cost, stake.shown));
    }
    // The pot stops at its full value: at 95 of 100, a gem of 10 adds 5.
    m_pot += std::min(amount, m_fullPot - m_pot);
    showAmounts();
}

void Dialog1v1FindOpponent::onPotFilled()
{
    // Sets the exact final amounts, since halving and dropped fractions can leave the counters
    // slightly off.
    m_self.shown = m_opponent.shown = 0;
    m_pot = m_fullPot;
    showAmounts();
    HandlerGame1v1::getInstance().match1v1Ready();
}

void Dialog1v1FindOpponent::showAmounts()
{
    m_self.label->setInt(m_self.shown);
    m_opponent.label->setInt(m_opponent.shown);
    m_LblReward->setInt(m_pot);
}
