// The course of a spin, and what follows it.

#include "base/LogUtil.h"
#include "game/effects/BigWinParticle.h"
#include "game/effects/BonusIconParticle.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/effects/LineLinkerParticle.h"
#include "game/effects/LineParticle.h"
#include "game/effects/MegaBigWinParticle.h"
#include "game/effects/MovieClipParticle.h"
#include "game/effects/NumIncreasingParticle.h"
#include "game/effects/OutlineParticle.h"
#include "game/effects/ScatterIconParticle.h"
#include "game/effects/ScreenTextParticle.h"
#include "game/effects/SuperBigWinParticle.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/mini_game/MiniGameMgr.h"
#include "game/modules/msg_box/MsgBoxBonusGameAward.h"
#include "game/modules/msg_box/MsgBoxFreeSpinsAward.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/IngameSubsidiary.h"
#include "game/modules/slot/in_game/PanelAutoSpinSetting.h"
#include "game/modules/slot/in_game/PanelLines.h"
#include "game/modules/slot/in_game/PanelRoller.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/modules/slot/in_game/PanelSpinBar.h"
#include "game/sound/SoundMgr.h"
#include "ui/UiSystem.h"

#include <algorithm>

namespace {

// When the first reel begins to stop, in seconds from the start, and how long after it each next one does.
constexpr float kNormalStopTime = 1.5f;
constexpr float kNormalStep = 0.3f;
// An upper limit: if the reels have turned for less when the result comes, onSpinResultReturn uses
// that shorter time.
constexpr float kQuickStopTime = 0.75f;
constexpr float kQuickStep = 0.15f;
// For a stop pressed before the result was there. The step below is for one pressed after it.
constexpr float kStepWhenStoppedEarly = 0.05f;
constexpr float kStepWhenStoppedLate = 0.02f;

// Speed factor for a quick spin, and for the reels once the player stops them with the result at
// hand.
constexpr float kHastySpeed = 1.5f;
// Seconds that the high rate animations stay after the last reel has stopped.
constexpr float kHighRateLingerTime = 1;

/// An effect that leaks shows here as a count that grows from spin to spin.
void logEffectCounts()
{
    // The counters belong to the effect classes. Coins and gems are two counters of one class and
    // are added up here.
    const std::pair<const char*, int> counts[] = {
        {"BigWinParticle", BigWinParticle::m_TotalInst},
        {"SuperBigWinParticle", SuperBigWinParticle::m_TotalInst},
        {"MegaBigWinParticle", MegaBigWinParticle::m_TotalInst},
        {"BonusIconParticle", BonusIconParticle::m_TotalInst},
        {"FlyCoinParticle", FlyCoinParticle::m_TotalInstCoins + FlyCoinParticle::m_TotalInstGems},
        {"LineLinkerParticle", LineLinkerParticle::m_TotalInst},
        {"LineParticle", LineParticle::m_TotalInst},
        {"MovieClipParticle", MovieClipParticle::m_TotalInst},
        {"NumIncreasingParticle", NumIncreasingParticle::m_TotalInst},
        {"OutlineParticle", OutlineParticle::m_TotalInst},
        {"ScatterIconParticle", ScatterIconParticle::m_TotalInst},
        {"ScreenTextParticle", ScreenTextParticle::m_TotalInst},
    };
    for (const auto& [name, count] : counts)
        LogUtil::debug("%s instance:%d", name, count);
}

// While this holds, no spin starts and no lines can be chosen. nextRolling then leads into the
// bonus game before it considers anything else.
bool isBonusGameDue()
{
    return HandlerTheme::getInstance().getBonusGameCount() > 0;
}

bool isInBonusGame()
{
    return HandlerMiniGame::getInstance().isInMiniGame();
}

bool isAwardBoxShown()
{
    return MsgBoxFreeSpinsAward::getInstance().isInStage() || MsgBoxBonusGameAward::getInstance().isInStage();
}

}  // namespace

void PanelSlotGame::requestStartRolling()
{
    logEffectCounts();
    // These checks come before any state changes, so a refused call leaves the reels, the flags
    // and the result on show as they were.
    if (m_rolling || isInBonusGame() || isBonusGameDue() || !HandlerTheme::getInstance().isEnteredGame())
        return;

    stopAllAnimations();
    IngameSubsidiary::getInstance().showLines(0, false);
    m_rolling = true;
    // Both flags belong to one spin and are cleared before the request goes out. A stop request
    // left over from the last spin would make stopSpin return at once, and would make
    // onSpinResultReturn stop these reels early.
    m_stopRequested = m_resultReceived = false;
    const PanelSpinBar& spinBar = PanelSpinBar::getInstance();
    HandlerSlotGame::getInstance().requestSpin(spinBar.getLines(), spinBar.getBetPerLine());

    updateUi();
    enableAllButtons(false);
    hideWinCount();
    SoundMgr::getInstance().stopAllSfx();
    SoundMgr::getInstance().playDefaultBgm();
    for (PanelRoller* reel : m_reels) {
        reel->startRolling();
        // The setting is read here for the speed and again in onSpinResultReturn for the stop
        // times.
        if (PanelAutoSpinSetting::getInstance().isQuickSpin())
            reel->setSpeedFactor(kHastySpeed);
    }
}

void PanelSlotGame::onSpinResultReturn()
{
    const HandlerSlotGame& spin = HandlerSlotGame::getInstance();
    // A copy, which getWinInfoList hands out until the next result replaces it.
    m_wins = spin.getWinInfoList();
    // From here on stopSpin acts on the reels itself. Before this it only leaves its request in
    // m_stopRequested.
    m_resultReceived = true;
    // Anything but 0 is a failed spin. There are no icons to stop on, so the reels are reset and
    // rollingEnd is called directly instead of through onRollEnd. Automatic spinning ends first,
    // because rollingEnd decides by it whether the buttons come back.
    if (spin.getSpinResult() != 0) {
        stopAutoSpin();
        for (PanelRoller* reel : m_reels)
            reel->reset();
        return rollingEnd();
    }

    // The reels are started together in one loop, so the first one's time stands for them all.
    const float elapsed = m_reels.front()->getRollingTime();
    // A stop that was asked for early wins over the quick spin setting. In a quick spin with 0.5
    // seconds elapsed, reel 0 gets 0.5 and reel 2 gets 0.5 + 0.15 * 2 = 0.8.
    if (m_stopRequested)
        stopReels(elapsed, kStepWhenStoppedEarly);
    else if (PanelAutoSpinSetting::getInstance().isQuickSpin())
        stopReels(std::min(kQuickStopTime, elapsed), kQuickStep);
    else
        stopReels(kNormalStopTime, kNormalStep);
}

// Only the first call in a spin counts, since the exchange leaves the flag set. Without a result
// the flag is all that is kept, and onSpinResultReturn acts on it later. After a failed spin there
// is nothing to stop on.
void PanelSlotGame::stopSpin()
{
    if (std::exchange(m_stopRequested, true) || !m_resultReceived ||
        HandlerSlotGame::getInstance().getSpinResult() != 0)
        return;
    // Replaces the times given when the result came. Pressed at 0.9 seconds, reels 0, 1 and 2 get
    // 0.9, 0.92 and 0.94.
    stopReels(m_reels.front()->getRollingTime(), kStepWhenStoppedLate);
    for (PanelRoller* reel : m_reels)
        reel->setSpeedFactor(kHastySpeed);
}

void PanelSlotGame::stopReels(float firstTime, float step)
{
    for (int32_t reel = 0; reel < SlotGrid::kReels; ++reel) {
        // The reels take the original icons, so that a special wild's change does not show before
        // they have stopped.
        const auto icon = [reel](int32_t row) { return getOriginalResultIconInfo(row, reel).iconId; };
        m_reels[reel]->stopRolling(icon(0), icon(1), icon(2), firstTime + step * static_cast<float>(reel));
    }
}

// Does its main work once, when no reel is rolling any more. The calls for the earlier reels get
// no further than the high rate animation.
void PanelSlotGame::onRollEnd(int32_t reel)
{
    // The number counts reels from the left: with 3, reels 0, 1 and 2 play the animation.
    if (reel < HandlerSlotGame::getInstance().getNumHighRateWinIcons())
        playHighRateAnimation(reel);
    if (std::ranges::any_of(m_reels, &PanelRoller::isRolling))
        return;
    // Only the removal waits. The result starts right away, while the animations linger over it.
    UiSystem::getInstance().scheduleUpdateOnce(kHighRateLingerTime, this, &PanelSlotGame::removeHighRateAnimations);
    updateUi();
    rollingEnd();
}

void PanelSlotGame::removeHighRateAnimations()
{
    IngameSubsidiary::getInstance().removeAllHighRateAnim();
}

void PanelSlotGame::rollingEnd()
{
    // Cleared first, because nextRolling and requestStartRolling both return while it is set.
    m_rolling = false;
    SoundMgr::getInstance().playDefaultBgm();
    // During automatic spins the buttons stay off from one spin to the next.
    enableAllButtons(!m_autoSpinning);

    const HandlerTheme& theme = HandlerTheme::getInstance();
    if (theme.isfreeSpinEnd())
        showFreeSpinsAward();

    const HandlerSlotGame& spin = HandlerSlotGame::getInstance();
    IngameSubsidiary& animations = IngameSubsidiary::getInstance();
    if (spin.isBigWin())
        animations.calculateBigWinActTime();
    // Free spins count as new only when their number has grown: from 3 to 13 they do, from 3 to 2,
    // as one is used up, they do not.
    animations.playResultActions(m_resultHost.get(), {.bigWin = spin.isBigWin() || spin.isJackpotWin(),
                                                      .bonusGame = isBonusGameDue(),
                                                      .newFreeSpins = theme.getLastFreeCount() < theme.getFreeCount(),
                                                      .won = spin.hasWon(),
                                                      .specialWild = spin.isWildSpeci()});
}

void PanelSlotGame::showFreeSpinsAward()
{
    HandlerTheme& theme = HandlerTheme::getInstance();
    // Cleared before the box is queued, or the next rollingEnd would show the award again.
    theme.resetFreeSpinEndState();
    MsgBoxFreeSpinsAward& box = MsgBoxFreeSpinsAward::getInstance();
    if (theme.getStatisticFreeSpinCoins() > 0)
        box.setupUi(theme.getStatisticFreeSpinTime(), theme.getStatisticFreeSpinCoins());
    else
        box.setupUi();
    MsgBoxMgr::getInstance().addShowMsgBox(box, this, &PanelSlotGame::onFreeSpinsAwardClosed);
}

void PanelSlotGame::onFreeSpinsAwardClosed()
{
    // A level-up box that was held back takes its turn first, and then play does not go on from
    // here. Nor does it during a bonus game.
    if (!MsgBoxMgr::getInstance().showDelayPopUpMsgBox(MsgBoxBase::MSGBOX_TYPE::LEVEL_UP) && !isInBonusGame())
        nextRolling();
}

void PanelSlotGame::nextRolling()
{
    // A box may close while the reels turn. The spin's own result leads back here.
    if (m_rolling)
        return;
    stopAllAnimations();
    // The order of the checks is the order of precedence: a bonus game, then free spins, then
    // automatic spins, then the player. With a bonus game due and 5 free spins left, the bonus
    // game comes first.
    if (isBonusGameDue())
        return enterBonusGame();

    IngameSubsidiary& animations = IngameSubsidiary::getInstance();
    if (HandlerTheme::getInstance().getFreeCount() > 0) {
        // Set even if an award box holds the spin back. When the free spins box closes,
        // onFreeSpinsAwardClosed calls this method again.
        m_auto = true;
        if (isAwardBoxShown())
            return;
        animations.playFreeSpinLight();
        requestStartRolling();
        // After the start, which silences every effect.
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_FREE_SPIN_OPEN);
        return;
    }

    animations.stopFreeSpinLight();
    if (m_autoSpinning) {
        m_auto = true;
        // If a box is in the way, m_autoSpinning stays set, so that continueAutoSpin can take the
        // run up again.
        if (!isAwardBoxShown() && MsgBoxMgr::getInstance().isNotAboutLevelUpMsgbox())
            requestStartRolling();
        return;
    }
    // The winning lines are repeated only here, where no spin follows by itself.
    if (HandlerSlotGame::getInstance().hasWon())
        animations.playRepeatWinAnimation(m_resultHost.get());
    enableAllButtons(true);
}

void PanelSlotGame::enterBonusGame()
{
    HandlerSlotGame::getInstance().resetSpinData();
    HandlerMiniGame::getInstance().reset();
    // This only asks to enter. The game itself is started in onBonusGameReady.
    HandlerMiniGame::getInstance().requestEnterMiniGame();
    IngameSubsidiary::getInstance().stopFreeSpinLight();
}

void PanelSlotGame::onBonusGameReady()
{
    if (!HandlerRoom::getInstance().isInBingoRoom())
        MiniGameMgr::getInstance().startEnterMiniGame(MiniGameMgr::MODE::SLOT);
}

void PanelSlotGame::onLineSelected(const PanelLinesEvent& event)
{
    // Choosing lines stops the result, whose end is the only way into a bonus game that is due.
    if (!HandlerTheme::getInstance().isFixedBet() && !isBonusGameDue())
        PanelSpinBar::getInstance().setSelectLines(event.getLineIndex());
}

// Automatic spins

void PanelSlotGame::onAutoSpinButton()
{
    if (m_rolling || m_autoSpinning)
        return;
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_BTN_AUTO_SPIN);
    PanelAutoSpinSetting::getInstance().togglePanel();
}

void PanelSlotGame::onAutoSpinSelected()
{
    if (m_rolling || m_autoSpinning)
        return;
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_MENU_AUTO_SPIN);
    PanelAutoSpinSetting::getInstance().togglePanel();
    // m_autoSpinning outlives the spin: rollingEnd keeps the buttons off by it, and nextRolling
    // starts the next spin by it.
    m_autoSpinning = m_auto = true;
    requestStartRolling();
}

void PanelSlotGame::continueAutoSpin()
{
    if (m_autoSpinning && !isInBonusGame())
        nextRolling();
}

void PanelSlotGame::stopAutoSpin()
{
    // Ends the run but not the spin under way. When that one is over, nextRolling waits for the
    // player, unless a bonus game or free spins come first.
    m_autoSpinning = false;
    updateUi();
}

void PanelSlotGame::closeAutoSpinSetinPanel()
{
    PanelAutoSpinSetting::getInstance().closePanel();
    // nextRolling sets it again as soon as a free or an automatic spin follows.
    m_auto = false;
}
