/*
 * Runs the round's own summary page as a chain of timed steps. playSummary shows the gains and the
 * bar as it stood at the start, then fillBar moves the bar; its events play nodes, swap levels and
 * end in onBarFilled, which hands the gains to the totals and then shows the button. The pending
 * step sits in m_nextStep, where stop can cancel it, and m_barFilling marks a fill whose end still
 * counts. setTotalSummary must have been called before the hand-over.
 */
#include "game/modules/room/summary/PanelRoundSummary.h"

#include "base/LogUtil.h"
#include "base/Saturating.h"
#include "game/custom_controls/ClipProgressBarSummary.h"
#include "game/custom_controls/ProgressBarExpEvent.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoEvent.h"
#include "game/modules/room/summary/PanelExpNodeDisplay.h"
#include "game/modules/room/summary/PanelTotalSummary.h"
#include "game/sound/SoundMgr.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

constexpr float kFlyOutTime = 2;

/// The chests have handed their share to the totals on their own page.
int64_t withoutChests(int64_t total, RewardType type)
{
    // With 500 in the round and 200 from chests this leaves 300; a chest share above the total
    // gives 0, not a negative gain.
    return std::max<int64_t>(0, saturating::subtract(total, HandlerGame::getInstance().getBoxRewardByType(type)));
}

int64_t getExpGained()
{
    const HandlerGame& game = HandlerGame::getInstance();
    const HandlerRole& role = HandlerRole::getInstance();
    // Going from 80 of 100 to 30 in the next level gives 30 - 80 = -50, and adding the old maximum
    // makes 50. From 20 to 40 across a level-up the difference is a positive 20, so it is the
    // level test that adds the 100.
    const int64_t gained = saturating::subtract(role.getExp(), game.getLastExpInGame());
    // After a level-up the points start again from 0, and may or may not pass those held at the start.
    return gained < 0 || role.getLevel() > game.getLastRoleLevel() ? saturating::add(gained, game.getLastMaxExpInGame())
                                                                   : gained;
}

void logStep(uint32_t step)
{
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::RoundFlow, step, 0,
                                         HandlerRoom::getInstance().getCurrRoomId());
}

}  // namespace

bool PanelRoundSummary::postAttachedFromXml()
{
    bindGain(m_coins, "m_PanelGetCoin", "m_LblRewardCoins", "m_Picture6");
    bindGain(m_cash, "m_PanelGetCash", "m_LblRewardCashs", "m_Picture6");
    bindGain(m_exp, "m_PanelGetExp", "m_LblRewardExp", "m_PicExp");
    m_PanelExp = requireChild<PanelExpNodeDisplay>("m_PanelExp");
    m_BtnMask = requireChild<Button>("m_BtnMask");
    m_BtnContinue = requireChild<Button>("m_BtnContinue");
    m_BtnContinue->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelRoundSummary::onContinueClicked);

    ProgressBarSummary& bar = m_PanelExp->getProgressBar();
    bar.registerEvent(ProgressBarExpEvent::EVENT_REACH_NODE, this,
                      [this](const ProgressBarExpEvent& event) { m_PanelExp->playNodeAct(event.nodeId); });
    bar.registerEvent(ProgressBarExpEvent::EVENT_LEVEL_UP, this, &PanelRoundSummary::onLevelUp);
    bar.registerEvent(ProgressBarExpEvent::EVENT_ACTION_END, this, &PanelRoundSummary::onBarFilled);
    return true;
}

void PanelRoundSummary::bindGain(Gain& gain, std::string_view panel, std::string_view label, std::string_view icon)
{
    // Children are looked up inside the row, as the coin and cash rows use the same name for their
    // icons.
    IWindow* row = requireChild(panel);
    gain.icon = row->requireChild<Picture>(icon);
    gain.counter.setRelatedLabel(row->requireChild<Label>(label));
}

void PanelRoundSummary::playSummary()
{
    const HandlerGame& game = HandlerGame::getInstance();
    m_coins.amount = withoutChests(game.getRoundSummary().coins, RewardType::Coins);
    m_cash.amount = withoutChests(game.getRoundSummary().cash, RewardType::Cash);
    m_exp.amount = getExpGained();
    for (Gain* gain : {&m_coins, &m_cash, &m_exp})
        gain->counter.reset(gain->amount);
    showContinue(false);
    m_BtnContinue->setEnable(true);

    m_PanelExp->updateLevelNode(game.getLastRoleLevel());
    reset();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_ROUND_SUMMARY);
    logStep(2);
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp()) {
        // The guide's round brings no experience to fill the bar with.
        guide.hideMaskHint();
        // onBarFilled acts only while this is set, so it is raised by hand for a fill that never
        // ran.
        m_barFilling = true;
        return onBarFilled();
    }
    m_nextStep.run(sequence(delay(1), call([this] { fillBar(); })));
}

void PanelRoundSummary::stop()
{
    m_nextStep.cancel();
    // An end reported by the bar after this finds the flag down and hands nothing over.
    m_barFilling = false;
    reset();
}

void PanelRoundSummary::reset()
{
    const HandlerGame& game = HandlerGame::getInstance();
    m_PanelExp->getProgressBar().setSpecificProgress(game.getLastExpInGame(), game.getLastMaxExpInGame());
}

void PanelRoundSummary::fillBar()
{
    const HandlerGame& game = HandlerGame::getInstance();
    const HandlerRole& role = HandlerRole::getInstance();
    LogUtil::debug("playSummary [%d/%d - %d/%d]", game.getLastExpInGame(), game.getLastMaxExpInGame(), role.getExp(),
                   role.getMaxExp());
    // Raised before the bar is started, so that an end reported during the call still counts.
    m_barFilling = true;
    m_PanelExp->getProgressBar().setProgress(role.getExp(), role.getMaxExp());
}

void PanelRoundSummary::onLevelUp()
{
    MsgBoxMgr::getInstance().showDelayPopUpMsgBox(MsgBoxBase::MSGBOX_TYPE::LEVEL_UP);
    // From here on the bar's node numbers refer to the new level's prizes.
    m_PanelExp->updateLevelNode(HandlerRole::getInstance().getLevel());
}

void PanelRoundSummary::onBarFilled()
{
    // Taking the flag down here makes one fill hand over once. The button comes after kCountTime,
    // when the counters have had time to reach 0.
    if (std::exchange(m_barFilling, false))
        m_nextStep.run(sequence(call([this] { handOverGains(); }), delay(SummaryPlayAct::kCountTime),
                                call([this] { showContinue(true); })));
}

void PanelRoundSummary::handOverGains()
{
    for (Gain* gain : {&m_coins, &m_cash, &m_exp})
        gain->counter.play(gain->amount, 0);
    // The order has to match PanelTotalSummary::GAIN, as addSummary goes by index. Boosts have no
    // picture on this page, so their source stays null and nothing flies for them.
    m_totals->addSummary({{{m_coins.amount, m_coins.icon},
                           {m_cash.amount, m_cash.icon},
                           {m_exp.amount, m_exp.icon},
                           {withoutChests(HandlerGame::getInstance().getRoundSummary().boosts, RewardType::Boost)}}});
}

void PanelRoundSummary::showContinue(bool shown)
{
    m_BtnMask->setVisible(shown);
    m_BtnContinue->setVisible(shown);
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); shown && guide.isNewbieHelp())
        guide.doNewbieHelpStep(HandlerNewbie::STEP_SUMMARY);
}

void PanelRoundSummary::onContinueClicked()
{
    // Blocks a second click while the totals fly; playSummary enables the button again.
    m_BtnContinue->setEnable(false);
    logStep(6);
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);

    const auto moveOn = [this] { dispatchEvent(PanelCardInfoEvent(PanelCardInfoEvent::EVENT_CLICK_BUTTON)); };
    // With nothing to fly the event goes out at once instead of after two seconds.
    if (m_totals->playTotalSummary())
        m_nextStep.run(sequence(delay(kFlyOutTime), call(moveOn)));
    else
        moveOn();
}
