// The steps of a spin's result. ResultPlan decides their order.

#include "game/custom_controls/PanelMaskParticle.h"
#include "game/custom_controls/PanelTopRoleInfo.h"
#include "game/effects/BigWinParticle.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/effects/LineParticle.h"
#include "game/effects/MegaBigWinParticle.h"
#include "game/effects/NumIncreasingParticle.h"
#include "game/effects/OutlineParticle.h"
#include "game/effects/ScreenTextParticle.h"
#include "game/effects/SuperBigWinParticle.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/IngameSubsidiary.h"
#include "game/modules/slot/in_game/PanelInGameMask.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/modules/slot/in_game/PanelSpinBar.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundMgr.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"

namespace {

// Each step reads the spin's data through here when it runs, not when the result was started, so
// the handler must hold the same spin until the last step is done.
const HandlerSlotGame& spin()
{
    return HandlerSlotGame::getInstance();
}

void playSfx(std::string_view type)
{
    SoundMgr::getInstance().playSfx(type);
}

// The layer is made visible before the fade, but fadeIn sets its alpha to 0 at once, so it does
// not flash up at full strength.
void dim(PanelInGameMask& layer, std::string_view style)
{
    layer.setBgStyle(style);
    layer.setVisible(true);
    layer.fadeIn();
}

/// It is not on the screen, so the machine itself stands still under a title.
IWindow* shakenByTitles()
{
    return SceneMgr::getInstance().getScene(SCENE_IDS::GAME);
}

}  // namespace

// Must run before playResultActions, since the plan and the celebrations both take their lengths
// from m_bigWinTimes. A jackpot gets its own fixed times whatever it pays; another win is rated by
// its coins against the total bet.
void IngameSubsidiary::calculateBigWinActTime()
{
    m_bigWinTimes = spin().isJackpotWin()
                        ? BigWinTimes::forJackpot()
                        : BigWinTimes::forWin(spin().getBigWinCoins(), PanelSpinBar::getInstance().getTotalBet());
}

// Turns each cue of the plan into a call of perform followed by a wait, and runs them all on the
// node as one sequence. With pauses of 0.5 and 1, the second step starts at 0.5 s and the sequence
// ends at 1.5 s. Without a node nothing runs, so nextRolling is not called from here either.
void IngameSubsidiary::playResultActions(engine::Node* node, const ResultPlan::Result& result)
{
    using namespace engine::actions;
    if (!node)
        return;
    // The counter must not give the free spins away before their title does.
    if (result.newFreeSpins && HandlerTheme::getInstance().getLastFreeCount() <= 0)
        PanelSlotGame::getInstance().setPanelFreeSpin(false);
    // This sounds at once, ahead of the plan; the title of the bonus game has its own sound in
    // showTitle.
    if (result.bonusGame)
        playSfx(SoundConfig::SFX_BONUS_ICON);

    // The plan takes the times as they stand now, but the celebrations read m_bigWinTimes again
    // when their step comes. A call of resetBigActTime in between keeps only the total and would
    // change how they play.
    const ResultPlan plan(result, m_bigWinTimes);
    std::vector<engine::ActionPtr> steps;
    // The step is copied into the lambda because the cue belongs to the plan, which is gone by the
    // time the later steps run.
    for (const ResultPlan::Cue& cue : plan.cues())
        steps.push_back(sequence(call([this, step = cue.step] { perform(step); }), delay(cue.pause)));
    node->run(sequence(std::move(steps)));
}

// Runs one step and returns at once; how long it stays on the screen before the next is up to the
// cue's pause.
void IngameSubsidiary::perform(ResultPlan::Step step)
{
    PanelSlotGame& machine = PanelSlotGame::getInstance();
    // The mask is dereferenced for every step, even those that do not draw on it, so the machine
    // must have one before a result is played.
    PanelInGameMask& layer = *machine.getInGameMask();
    switch (step) {
        using enum ResultPlan::Step;
    case WildMask: return dim(layer, "ngs_slots_border_mask2");
    case WildTrigger: return layer.playStartSpecialWildIconAnimation();
    case WildLightning: return layer.playSpecialWildLightning();
    case WildFlip: return layer.playSpecialWildIconAnimation();
    // The reels' own pictures come back before the covers over them are removed, so that no cell
    // stands empty in between.
    case WildEnd:
        machine.showAllRollIcon();
        layer.clear();
        return layer.setVisible(false);
    // The tip panel is for a win that is not big while the free count is 0 or less. A big win, or
    // a win with free spins left, goes to actionAddWinCoins directly.
    case AddWinCoins:
        if (!spin().isBigWin() && HandlerTheme::getInstance().getFreeCount() <= 0)
            return machine.showWinCoinsTipPanel();
        return machine.actionAddWinCoins();
    case Outline: return scanOutline();
    case WinLines: return showWinLines();
    case FlyCoins: return flyWinnings();
    case BigWinNumber: return countBigWin();
    case BigWin: return celebrateBigWin();
    case SuperWin: return celebrateSuperWin();
    case MegaWin: return celebrateMegaWin();
    case MaskFadeIn: return dim(layer, "ngs_bingo_border_mask0");
    case ScatterIcons: layer.playScatterIconAnimation(); return layer.playScatterIconEffectAnimation();
    case BonusIcons: layer.playBonusIconAnimation(); return layer.playBonusIconEffectAnimation();
    case ExtraIcons: layer.playMetagameIconAnimation(); return layer.playMetagameIconEffectAnimation();
    // Shows the free spin panel again, which playResultActions had hidden if no free spins were
    // left before this result.
    case FreeSpin:
        machine.setPanelFreeSpin(true);
        return showTitle("particles_slot/free_spin.png", 700, kFreeSpinTitle);
    case BonusGame: return showTitle("particles_slot/bonus_game.png", 900, kBonusTitle);
    case End: layer.setVisible(false); return machine.nextRolling();
    }
}

void IngameSubsidiary::showWinLines()
{
    if (!spin().hasWon())
        return;
    // A big win leaves this sound out, as celebrateBigWin brings its own music.
    if (!spin().isBigWin())
        playSfx(SoundConfig::SFX_NORMAL_WIN);
    for (const auto& win : PanelSlotGame::getInstance().getWinInfoList())
        showLine(win.lineIndex, true, true);
}

// The effect is tagged on the outline window, not on the particle screen, so kOutlineScan has to
// be taken off that window to stop it.
void IngameSubsidiary::scanOutline()
{
    constexpr float kSpeed = 1400;
    playSfx(SoundConfig::SFX_OUTLINE_SCAN);
    IWindow* outline = PanelSlotGame::getInstance().getPanelOutline();
    outline->setNodeTag(OutlineParticle::create(outline, "particles/outline.plist", kSpeed).get(), kOutlineScan);
}

// Coins and gems are handled apart, each with its own sound and tag. With 500 coins and 0 gems
// there is one sound and one flight; with both above 0 the two start together.
void IngameSubsidiary::flyWinnings()
{
    for (const auto& [amount, what] :
         {std::pair{spin().getAddCoins(), kFlyingCoins}, {spin().getAddCashs(), kFlyingGems}}) {
        if (amount > 0) {
            playSfx(SoundConfig::SFX_COINS_FLY);
            flyToTopBar(amount, what);
        }
    }
}

// Uses the same flight as a win's coins, starting at the win label of the spin bar, but plays no
// sound and does not check the amount.
void IngameSubsidiary::bankruptcyProtectAddConins()
{
    flyToTopBar(spin().getBrokeProectCoin(), kFlyingCoins);
}

// The tag does two jobs: it marks the flight for removal, and kFlyingGems selects the gem picture
// and the cash icon as target. Any other tag means coins.
void IngameSubsidiary::flyToTopBar(int64_t amount, Tag what)
{
    using Kind = FlyCoinParticle::PARTICLE_TYPE;
    const PanelTopRoleInfo& topBar = PanelLobby::getInstance().getPanelTopRoleInfo();
    const bool gems = what == kFlyingGems;
    const Point from = PanelSpinBar::getInstance().getLblWinScreenPos();
    const Point to = gems ? topBar.getPicCashScreenPos() : topBar.getPicCoinCenterPos();
    // The labels and icons give UI positions, while the effect is placed in the scene, so both
    // ends are converted.
    const auto flight = FlyCoinParticle::create(CoordinateUtil::uiPosition2ScenePosition(from),
                                                CoordinateUtil::uiPosition2ScenePosition(to), amount, particleScreen(),
                                                gems ? Kind::GEMS : Kind::COINS);
    particleScreen()->setNodeTag(flight.get(), what);
}

// Counts from 0 to the coins won over the whole celebration, big, super and mega together, and
// stays for 0.8 s more. A total of 5 s gives an effect of 5.8 s.
void IngameSubsidiary::countBigWin()
{
    constexpr float kAfterglow = 0.8f;
    constexpr Point kOffset{0, -220};
    const float time = m_bigWinTimes.total;
    const auto number =
        NumIncreasingParticle::create(particleScreen(), 0, spin().getAddCoins(), time, time + kAfterglow, kOffset);
    particleScreen()->setNodeTag(number.get(), kCelebration);
}

// Serves a jackpot as well, which lasts for the jackpot's total and is never announced as leading
// on to a super win. Otherwise, with times of 3 for big and 4 for super, the effect plays for 3
// and is told that more follows. If m_bigWin is not built, the title and the music still play.
void IngameSubsidiary::celebrateBigWin()
{
    constexpr Point kTitleOffset{0, 50};
    const bool jackpot = spin().isJackpotWin();
    const bool moreFollows = !jackpot && m_bigWinTimes.super > 0;
    if (m_bigWin) {
        IWindow* host = PanelSlotGame::getInstance().getPanelParticle();
        m_bigWin->play(host, jackpot ? BigWinTimes::forJackpot().total : m_bigWinTimes.big, moreFollows);
        host->setNodeTag(m_bigWin.get(), kCelebration);
    }
    const char* picture = jackpot ? "particles_slot/jackpot_win.png" : "particles_slot/big_win.png";
    const auto title =
        ScreenTextParticle::create(particleScreen(), shakenByTitles(), picture, kTitleOffset, moreFollows);
    particleScreen()->setNodeTag(title.get(), kCelebration);
    SoundMgr::getInstance().playSpecialBgm(SoundConfig::SFX_BIG_WIN);
}

// Runs on the lobby's mask instead of the particle panel. If the mask or the effect is missing,
// only the music plays, and the plan goes on as usual.
void IngameSubsidiary::celebrateSuperWin()
{
    if (PanelMaskParticle* mask = celebrationMask(); mask && m_superWin) {
        m_superWin->play(mask, m_bigWinTimes.super, m_bigWinTimes.mega > 0);
        mask->setNodeTag(m_superWin.get(), kCelebration);
    }
    SoundMgr::getInstance().playSpecialBgm(SoundConfig::SFX_SUPER_BIG_WIN);
}

// The last stage, so unlike the other two it passes no flag for a stage to follow.
void IngameSubsidiary::celebrateMegaWin()
{
    if (PanelMaskParticle* mask = celebrationMask(); mask && m_megaWin) {
        m_megaWin->play(mask, m_bigWinTimes.mega);
        mask->setNodeTag(m_megaWin.get(), kCelebration);
    }
    SoundMgr::getInstance().playSpecialBgm(SoundConfig::SFX_MEGA_WIN);
}

// A star runs along the top of the title, and another back along its foot.
void IngameSubsidiary::showTitle(const std::string& picture, float starsWidth, Tag tag)
{
    constexpr float kHalfHeight = 110;
    constexpr float kFootWidth = 530;
    constexpr float kStarSpeed = 500;
    constexpr float kStarLife = 2;

    playSfx(SoundConfig::SFX_TRIGGER_BONUS);
    IWindow* screen = particleScreen();
    // The title and both stars share one tag on one window, so a single removal takes the whole
    // group off.
    screen->setNodeTag(ScreenTextParticle::create(screen, shakenByTitles(), picture, {}, false).get(), tag);

    const Point centre = halfOf(UiSystem::getInstance().getDesignScreenSize());
    // Each point is where a star ends, and mirroring its x gives the start. With the centre at
    // (640, 360) and a width of 700, the first star runs from (290, 470) to (990, 470), the second
    // from (905, 250) to (375, 250). Only the top run depends on starsWidth.
    for (const Point end : {Point{starsWidth / 2, kHalfHeight}, Point{-kFootWidth / 2, -kHalfHeight}}) {
        const auto star =
            LineParticle::create("particles_slot/bonus_free_star.plist", {centre + Point{-end.x, end.y}, centre + end},
                                 kStarSpeed, 1, screen, kStarLife);
        screen->setNodeTag(star.get(), tag);
    }
}
