/*
 * Ties the slot screen together: it binds the layout's widgets, listens to the spin, theme, role
 * and mini-game handlers, and turns their events into changes on the reels, the markers and the
 * win counts. Binding comes before listening and before showTheme, because both use the bound
 * members. Entering the screen dresses the machine for the theme and registers onUpdate, which
 * steps the actions on m_resultHost, the shake and the big win lock; leaving unregisters it. reset
 * brings everything back to a still machine, both for a new theme and on the way out.
 */
#include "game/modules/slot/in_game/PanelSlotGame.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/Random.h"
#include "base/Saturating.h"
#include "engine/Node.h"
#include "game/custom_controls/ClipPanel.h"
#include "game/effects/LabelRaiseATL.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/InGameMovieClipCache.h"
#include "game/modules/slot/in_game/IngameSubsidiary.h"
#include "game/modules/slot/in_game/PanelAutoSpinSetting.h"
#include "game/modules/slot/in_game/PanelFrontBg.h"
#include "game/modules/slot/in_game/PanelInGameMask.h"
#include "game/modules/slot/in_game/PanelLines.h"
#include "game/modules/slot/in_game/PanelRoller.h"
#include "game/modules/slot/in_game/PanelSlotBg.h"
#include "game/modules/slot/in_game/PanelSpinBar.h"
#include "game/modules/slot/in_game/PanelThemeIntroduction.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/CoinsUtil.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/timeline/TimeLines.h"

#include <numeric>

namespace {

constexpr float kWinCountTime = 0.4f;
constexpr float kBigWinCountTime = 6;
constexpr float kWinTipTime = 2;
constexpr int32_t kShakeFrames = 7;
constexpr float kShakeReach = 3;

int32_t currentThemeId()
{
    return HandlerTheme::getInstance().getCurrThemeId();
}

/// Counts up to `coins`; a round sum counts in hundreds.
ActionPtr countUp(int64_t coins, float seconds, std::function<void(int64_t)> show)
{
    // Whole steps keep a round sum round on its way: 2500 at half time is 1250, cut to 1200, and
    // ends on 2500. A sum of 250, or of exactly 100, counts in ones.
    const int64_t step = coins > 100 && coins % 100 == 0 ? 100 : 1;
    const auto showShare = [=](float share) {
        // The product is taken in double, since a float would lose the last digits of a large sum.
        show(saturating::cast<int64_t>(static_cast<double>(coins) * share) / step * step);
    };
    return act::lerp(showShare, 0, 1, seconds);
}

/// Lets the top bar show whatever no animation has carried there.
void revealWinnings()
{
    HandlerRole::getInstance().setAddCoinsForDisplay(0, false);
    HandlerRole::getInstance().setAddCashsForDisplay(0, false);
}

}  // namespace

PanelSlotGame::PanelSlotGame() : m_resultHost(engine::makeRef<engine::Node>()) {}

PanelSlotGame::~PanelSlotGame()
{
    IngameSubsidiary::getInstance().terminate();
}

bool PanelSlotGame::onCreated()
{
    IngameSubsidiary::getInstance().resetBigActTime();
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/in_game_slot.xml", this);
}

bool PanelSlotGame::postAttachedFromXml()
{
    CoordinateUtil::centerWindow(this);
    // Read after the panel is centred: reset and shake both take this as the place to return to.
    m_layoutPosition = getPosition();
    bindChildren();
    bindReels();
    listen();
    // The first theme was entered before this panel existed.
    showTheme();
    return true;
}

void PanelSlotGame::bindChildren()
{
    CoordinateUtil::fillDeviceHeight(requireChild("m_PanelBackFill"));
    m_PanelBg = requireChild<Panel>("m_PanelBg");
    m_PanelFrontBg = requireChild<Panel>("m_PanelFrontBg");
    m_PanelFreeSpin = requireChild<Panel>("m_PanelFreeSpin");
    m_LblNumFreeSpin = m_PanelFreeSpin->requireChild<Label>("m_LblNumFreeSpin");
    m_PanelAutoSpin = requireChild<Panel>("m_PanelAutoSpin");
    m_PanelParticle = requireChild<Panel>("m_PanelParticle");
    m_Panel_Mask = requireChild<PanelInGameMask>("m_Panel_Mask");
    m_Panel_Mask->setPanelGame(this);
    m_PanelLineLeft = requireChild<PanelLines>("m_PanelLineLeft");
    m_PanelLineRight = requireChild<PanelLines>("m_PanelLineRight");
    m_PanelWinTip = requireChild<Panel>("m_PanelWinTip");
    m_LbWinTipCoins = m_PanelWinTip->requireChild<Label>("m_LbWinTipCoins");

    // Detached so that this panel holds it apart from the layout; loadThemeBackground lends it to
    // the theme's frame as the particle track. An empty panel stands in if there is none to
    // detach.
    m_PanelOutline = detachChild(requireChild<Panel>("m_PanelOutline"));
    if (!m_PanelOutline)
        m_PanelOutline = std::make_unique<Panel>();
}

void PanelSlotGame::bindReels()
{
    auto* window = requireChild<ClipPanel>("m_PanelRollers");
    for (int32_t index = 0; index < SlotGrid::kReels; ++index) {
        // The reels are added in the order of their names, from m_PanelRoller0, so an index into
        // m_reels is the reel number used by SlotGrid.
        auto* reel = m_reels.emplace_back(window->requireChild<PanelRoller>(strformat("m_PanelRoller%d", index)));
        reel->setCustomData(index);
        reel->registerEvent(PanelRollerEvent::ROLL_END, this, [this, index] { onRollEnd(index); });
    }
    // Needs the centred panel and the bound reels, since the points are worked out from the reels'
    // places on screen. It runs before showTheme, which sets up the lines.
    for (const auto [row, reel] : SlotGrid::kCells)
        GameDefine::setIconPoint(row, reel,
                                 CoordinateUtil::uiPosition2ScenePosition(getPanelRollerIconPosCenter(row, reel)));
}

void PanelSlotGame::listen()
{
    using DrawerEvent = PanelAutoSpinSetingEvent;
    PanelAutoSpinSetting& drawer = PanelAutoSpinSetting::getInstance();
    drawer.registerEvent(DrawerEvent::BTN_AUTO_SPIN_CLICKED, this, &PanelSlotGame::onAutoSpinButton);
    drawer.registerEvent(DrawerEvent::PANEL_POST_TOUCH_END, this, &PanelSlotGame::onAutoSpinButton);
    drawer.registerEvent(DrawerEvent::MENU_AUTO_SPIN_SELECTED, this, &PanelSlotGame::onAutoSpinSelected);
    for (PanelLines* lines : {m_PanelLineLeft, m_PanelLineRight})
        lines->registerEvent(PanelLinesEvent::LINE_SELECTED, this, &PanelSlotGame::onLineSelected);

    HandlerSlotGame& spin = HandlerSlotGame::getInstance();
    spin.registerEvent(HandlerSlotGameEvent::SPIN_RESULT, this, &PanelSlotGame::onSpinResultReturn);
    spin.registerEvent(HandlerSlotGameEvent::BANKRUPTCY_PROTECT_ADD_CONINS, this, &PanelSlotGame::onBankruptcyCoins);
    spin.registerEvent(HandlerSlotGameEvent::OUT_OF_COINS, this, &PanelSlotGame::stopAutoSpin);

    HandlerTheme& theme = HandlerTheme::getInstance();
    theme.registerEvent(HandlerThemeEvent::ENTER_THE_THEME, this, &PanelSlotGame::onEnterTheme);
    theme.registerEvent(HandlerThemeEvent::LEAVE_THE_THEME, this, &PanelSlotGame::onLeaveTheme);
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_EXP_UPDATE, this,
                                             &PanelSlotGame::onExperienceGained);
    HandlerMiniGame::getInstance().registerEvent(HandlerMiniGameEvent::TIME_TO_ENTER_MINI_GAME, this,
                                                 &PanelSlotGame::onBonusGameReady);
    MsgBoxMgr::getInstance().registerEvent(MsgBoxMgrEvent::NOT_ABOUT_LEVEL_MSGBOX, this,
                                           &PanelSlotGame::continueAutoSpin);
}

// Entering and leaving

void PanelSlotGame::onEnterScreen()
{
    const Tick tick;
    IngameSubsidiary::getInstance().initParticles();
    LogUtil::debug("PanelSlotGame::onEnterScreen %d", currentThemeId());
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_ENTER_GAME);
    // Has to come before openThemeIntroduction, because it fetches the introduction panel that is
    // opened there.
    loadThemeBackground();
    updateUi();
    PanelSpinBar::getInstance().setEnable(true);
    PanelSpinBar::getInstance().resetUi();
    // With an introduction open, the first call of nextRolling waits for onIntroductionClosed.
    if (!openThemeIntroduction())
        nextRolling();
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelSlotGame::onUpdate);
    LogUtil::debug("tick: delay after openThemeIntroduction %lf", tick.getPassedSeconds());
}

void PanelSlotGame::onExitScreen()
{
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelSlotGame::onUpdate);
    m_introduction = nullptr;
    IngameSubsidiary::getInstance().stopFreeSpinLight();
    IngameSubsidiary::getInstance().releaseParticles();
}

void PanelSlotGame::loadThemeBackground()
{
    if (currentThemeId() == GameDefine::INVALID_THEME_ID)
        return;
    // Lives only for this call. Whatever the screen is to keep must be moved or detached before
    // the end of the scope, as the next two statements do.
    PanelSlotBg source;
    source.initTheme(currentThemeId());

    // Both members are passed by reference and name the theme's panels afterwards. If the theme
    // has no backdrop they go on naming the ones in use.
    source.dressMachine(m_PanelBg, m_PanelFrontBg, m_PanelOutline.get());
    m_introduction = source.detachChild(source.getThemeIntroductionPanel());
}

bool PanelSlotGame::openThemeIntroduction()
{
    HandlerSlotLobby& themes = HandlerSlotLobby::getInstance();
    const auto* visit = themes.getThemeVisitInfo(currentThemeId());
    // A theme without an introduction, one that is not to show it, one without visit data and one
    // already marked as shown all go straight on.
    if (!m_introduction || !themes.isShowIntroduceDialog(currentThemeId()) || !visit || visit->introductionShown)
        return false;

    PanelSpinBar& spinBar = PanelSpinBar::getInstance();
    spinBar.setEnable(false);
    m_introduction->registerEvent(PanelThemeIntroductionEvent::THEME_INTRO_CLOSE, this,
                                  &PanelSlotGame::onIntroductionClosed);
    m_introduction->open(getParent(), getScreenPosition(), &spinBar);
    // Marked on opening, without waiting for the player to close the dialog.
    themes.setShowIntroductionMark(currentThemeId(), true);
    return true;
}

void PanelSlotGame::onIntroductionClosed()
{
    PanelSpinBar::getInstance().setEnable(true);
    nextRolling();
}

void PanelSlotGame::onEnterTheme()
{
    LogUtil::debug("PanelSlotGame::onEnterTheme %d", currentThemeId());
    PanelSpinBar::getInstance().resetOutOfCoinsFrrPvpSpinSet();
    showTheme();
    // Comes last, so that the drawer and both line columns end up off whatever showTheme did to
    // them.
    enableButtons(false);
}

void PanelSlotGame::onLeaveTheme()
{
    // Reels, counts and animations are stopped before the scene changes.
    reset();
    SceneMgr::getInstance().switchSceneTo(SCENE_IDS::LOBBY);
}

bool PanelSlotGame::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    // The key only asks to leave. The scene changes in onLeaveTheme, when the handler raises
    // LEAVE_THE_THEME.
    HandlerTheme::getInstance().requestLeaveTheme(currentThemeId());
    return true;
}

void PanelSlotGame::showTheme()
{
    InGameMovieClipCache::clearUnusedCache();
    reset();
    IngameSubsidiary::getInstance().resetLineIcons(currentThemeId());
    updateUi();
}

void PanelSlotGame::reset()
{
    m_wins.clear();
    PanelSpinBar::getInstance().reset();
    m_rolling = m_stopRequested = m_resultReceived = m_autoSpinning = m_bigWinLocked = false;
    m_bigWinTimer.clear();
    m_shakeFrames = 0;
    // A shake cut short would otherwise leave the panel up to 3 pixels out of place.
    setPosition(m_layoutPosition);
    stopAllAnimations();
    hideWinCount();
    IngameSubsidiary::getInstance().showLines(0, false);

    // One list serves both the rolling fillers and the icons at rest. Each reel copies it, so it
    // may go at the end of this method.
    const std::vector iconIds = getRollerIconIds();
    for (PanelRoller* reel : m_reels) {
        // Without a theme the reel ignores its new icons, and must stop all the same.
        reel->reset();
        reel->initIcons(currentThemeId(), GameDefine::NUM_ICONS, &iconIds, &iconIds);
    }
}

std::vector<int32_t> PanelSlotGame::getRollerIconIds()
{
    const auto& table = HandlerTheme::getInstance().getIconInfo();
    // Without a table the ids run from 1 to NUM_ICONS. With one the vector starts empty, iota has
    // nothing to fill, and the loop adds only the icons that pay.
    std::vector<int32_t> ids(table.empty() ? GameDefine::NUM_ICONS : 0);
    std::iota(ids.begin(), ids.end(), 1);
    for (const HandlerTheme::IconInfo& icon : table) {
        if (HandlerTheme::pays(icon))
            ids.push_back(icon.iconId);
    }
    return ids;
}

// Display

void PanelSlotGame::updateUi()
{
    PanelSpinBar::getInstance().updateUi();
    updateSpinMarkers();
}

void PanelSlotGame::updateSpinMarkers()
{
    PanelAutoSpinSetting::getInstance().setVisible(true);
    const int32_t freeSpins = HandlerTheme::getInstance().getFreeCount();
    // Free spins take precedence: from 1 upwards their marker replaces the auto-spin one, even
    // while auto spin is on.
    m_PanelAutoSpin->setVisible(freeSpins < 1 && m_autoSpinning);
    m_PanelFreeSpin->setVisible(freeSpins >= 1);
    if (freeSpins >= 1 && m_LblNumFreeSpin->setText(std::to_string(freeSpins)))
        runAction(this, act::scaleTo(m_LblNumFreeSpin, 3.5f, 1, 0.4f));
}

// Switches the drawer and the two line columns, but not the spin bar. Use enableAllButtons to
// include the bar.
void PanelSlotGame::enableButtons(bool enable)
{
    PanelAutoSpinSetting::getInstance().setAutoSpinEnable(enable);
    m_PanelLineLeft->setEnable(enable);
    m_PanelLineRight->setEnable(enable);
}

void PanelSlotGame::enableAllButtons(bool enable)
{
    // The spin bar passes it on to this panel, once it has taken free spins into account.
    PanelSpinBar::getInstance().enableButtons(enable);
}

void PanelSlotGame::stopAllAnimations()
{
    IngameSubsidiary::getInstance().stopAllAnimations();
    m_Panel_Mask->clear();
    m_Panel_Mask->setVisible(false);
    // Takes back a removal that is still waiting, so that it cannot fire during a later spin.
    UiSystem::getInstance().unscheduleUpdate(this, &PanelSlotGame::removeHighRateAnimations);
    SoundMgr::getInstance().restoreBgm();
    m_resultHost->stopActions();
    for (PanelRoller* reel : m_reels)
        reel->removeWildAction();
    // Brings back the pictures that hidSpecialIcon hid for an animation that will not finish now.
    showAllRollIcon();
    revealWinnings();
}

void PanelSlotGame::showWinCoinsTipPanel()
{
    if (getAddCoins() <= 0)
        return;
    const auto show = [this](int64_t coins) { m_LbWinTipCoins->setText(CoinsUtil::formatMoney(coins)); };
    // Sets the label back to 0 as well, so that the next tip does not open on the old sum.
    const auto hide = [this, show] {
        m_PanelWinTip->setVisible(false);
        show(0);
    };
    show(0);
    m_PanelWinTip->setVisible(true);
    m_winTip.run(act::sequence(countUp(getAddCoins(), kWinTipTime, show), act::call(hide)));
    actionAddWinCoins();
}

void PanelSlotGame::actionAddWinCoins()
{
    if (getAddCoins() <= 0)
        return;
    const bool bigWin = HandlerSlotGame::getInstance().isBigWin();
    if (bigWin) {
        // The lock holds for the length of the big win animation, and onUpdate lifts it. Meanwhile
        // the sum counts for 6 seconds instead of 0.4.
        m_bigWinLocked = true;
        m_bigWinTimer.startup(IngameSubsidiary::getInstance().getBigWinActTotalTime());
        enableAllButtons(false);
    }
    m_winCount.run(countUp(getAddCoins(), bigWin ? kBigWinCountTime : kWinCountTime,
                           [](int64_t coins) { PanelSpinBar::getInstance().setWinCoins(coins); }));
}

void PanelSlotGame::hideWinCount()
{
    // Both counts are cancelled first, or a running one could write over the 0 set below. The tip
    // is hidden here because its own hiding step is at the end of the cancelled sequence.
    m_winCount.cancel();
    m_winTip.cancel();
    m_PanelWinTip->setVisible(false);
    PanelSpinBar::getInstance().setWinCoins(0);
}

void PanelSlotGame::playHighRateAnimation(int32_t reel)
{
    IngameSubsidiary::getInstance().playHighRateAnimation(reel);
    // Sets the count afresh rather than adding to it, so a second call during a shake only makes
    // it last 7 frames from now.
    m_shakeFrames = kShakeFrames;
}

void PanelSlotGame::onUpdate(const SystemEvent& event)
{
    m_resultHost->stepActions(event.dt);
    if (m_shakeFrames > 0)
        shake();
    if (m_bigWinTimer.isTimeOver()) {
        m_bigWinLocked = false;
        // Clearing the timer keeps this block from running again on the next frame.
        m_bigWinTimer.clear();
        // If the reels are turning by the time the lock ends, the buttons stay off.
        enableAllButtons(!m_rolling);
    }
}

void PanelSlotGame::shake()
{
    Random& random = Random::shared();
    // Of 7 frames, six move the panel by up to 3 pixels each way. In the last the count falls to
    // 0, the reach is 0, and the panel is back exactly in its place.
    const float reach = --m_shakeFrames > 0 ? kShakeReach : 0;
    // Measured from the layout position and not from the current one, so the random shifts do not
    // add up.
    setPosition(m_layoutPosition + Point{random.uniform(-reach, reach), random.uniform(-reach, reach)});
}

void PanelSlotGame::onExperienceGained(const HandlerRoleEvent& event)
{
    // The role handler can raise this while another scene is showing, where the label would have
    // no spin button to rise from. A gain of 0 still gets a label.
    if (SceneMgr::getInstance().getCurrSceneId() != SCENE_IDS::SLOT_GAME || event.expDelta < 0)
        return;
    const LabelRaiseATL::INFO_tag label{.text = strformat(locateGetTranslation("xp+ %lld"), event.expDelta),
                                        .centre = PanelSpinBar::getInstance().getSpinBtnRisingExpPos(),
                                        .scale = 2};
    RootTimeLine::getInstance().addSubTimeLine(
        LabelRaiseATL::createATL(label, "CollectionWinDailyGemsATL:TextRaiseATL"));
}

void PanelSlotGame::onBankruptcyCoins()
{
    // Without coins to give there is neither sound nor animation.
    if (HandlerSlotGame::getInstance().getBrokeProectCoin() <= 0)
        return;
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COINS_FLY);
    IngameSubsidiary::getInstance().bankruptcyProtectAddConins();
}

// The reels' cells

void PanelSlotGame::setFinalIcons()
{
    // Before there is a result the reels keep the icons they have.
    if (!HandlerSlotGame::getInstance().hasIcons())
        return;
    for (const auto [row, reel] : SlotGrid::kCells)
        m_reels[reel]->setSpecialIcon(row, getIconInfo(row, reel).iconId);
}

void PanelSlotGame::hidSpecialIcon(int32_t row, int32_t reel, int32_t iconId)
{
    // Keeps a cell outside the grid from indexing m_reels.
    if (!SlotGrid::contains(row, reel))
        return;
    m_reels[reel]->showIcon(row, false);
    // The invalid id means hide only. Any other id is put into the cell as well, to be seen when
    // showAllRollIcon runs.
    if (iconId != GameDefine::ICON_ID_INVALID)
        m_reels[reel]->setSpecialIcon(row, iconId);
}

void PanelSlotGame::showAllRollIcon()
{
    for (PanelRoller* reel : m_reels)
        reel->showAllIcon(true);
}

Point PanelSlotGame::getPanelRollerIconPos(int32_t row, int32_t reel) const
{
    // A cell outside the grid gives a default point, so a caller cannot tell it from a real
    // position by a flag or null.
    return SlotGrid::contains(row, reel) ? m_reels[reel]->getIconScreenPosition(row) : Point();
}

Point PanelSlotGame::getPanelRollerIconPosCenter(int32_t row, int32_t reel) const
{
    return SlotGrid::contains(row, reel) ? m_reels[reel]->getIconScreenCenterPosition(row) : Point();
}

const NetIcon& PanelSlotGame::getIconInfo(int32_t row, int32_t reel)
{
    return HandlerSlotGame::getInstance().getIconInfo(row, reel);
}

const NetIcon& PanelSlotGame::getOriginalResultIconInfo(int32_t row, int32_t reel)
{
    const HandlerSlotGame& spin = HandlerSlotGame::getInstance();
    // In the wild special case the handler keeps a second set of icons, and this reads from that
    // one. setFinalIcons goes through getIconInfo instead, so the two may differ for the same
    // cell.
    return spin.isWildSpeci() ? spin.getWildSpecialIconInfo(row, reel) : spin.getIconInfo(row, reel);
}

PanelFrontBg* PanelSlotGame::getPanelFg() const
{
    // The layout's own panel is bound as a plain Panel, so the cast can give null until
    // dressMachine has put in a theme's frame. Callers must check.
    return dynamic_cast<PanelFrontBg*>(m_PanelFrontBg);
}
