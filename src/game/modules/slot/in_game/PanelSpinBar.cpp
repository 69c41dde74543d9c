/*
 * Keeps the chosen lines and bet as two indexes from 0 and derives from them the amounts on show,
 * the figures for a spin request and the lightning over the bet. Button clicks change the indexes
 * or are passed to the slot machine, which reads the lines and the bet back when a spin starts.
 * The machine in turn sets the state of the buttons through enableButtons, which also depends on
 * free spins, automatic spins and the big win lock. The layout has to be attached before anything
 * else is called, since the child pointers are null until then. updateUi brings the display in
 * line with the indexes, but not with a running spin, so buttons are turned off after it.
 */
#include "game/modules/slot/in_game/PanelSpinBar.h"

#include "base/Localization.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/IngameSubsidiary.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/modules/slot/in_game/SlotClips.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/modules/slot/pay_table/PanelPayTable.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/CoinsUtil.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

namespace {

// Seconds between the click on maximum bet and the spin, in which the chosen lines can be seen.
constexpr float kMaxBetSpinDelay = 0.5f;
// Compared with a count kept in the game settings, not with one of this session.
constexpr int32_t kTimesToExplainLines = 2;
// Measured against the bet per line, not the total: 9 on each of 20 lines is 180 in total and
// still too low.
constexpr int64_t kLowestLightningBet = 10;

HandlerTheme& theme()
{
    return HandlerTheme::getInstance();
}

PanelSlotGame& machine()
{
    return PanelSlotGame::getInstance();
}

void playSfx(std::string_view type)
{
    SoundMgr::getInstance().playSfx(type);
}

}  // namespace

PanelSpinBar::PanelSpinBar() = default;
PanelSpinBar::~PanelSpinBar() = default;

bool PanelSpinBar::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/PanelSpinBar.xml", this);
}

bool PanelSpinBar::postAttachedFromXml()
{
    // Comes first, because the lookups below and those in bindButton search inside this panel.
    // m_BtnStartNewGame lies outside it, so the two can be shown and hidden separately.
    m_PanelFunction = requireChild<Panel>("m_PanelFunction");
    m_BtnStartNewGame = requireChild<Button>("m_BtnStartNewGame");
    m_PicLineDes = m_PanelFunction->requireChild<Picture>("m_PicLineDes");
    m_PanelBet = m_PanelFunction->requireChild<Panel>("m_PanelBet");
    m_LblLine = m_PanelFunction->requireChild<Label>("m_LblLine");
    m_LblBet = m_PanelFunction->requireChild<Label>("m_LblBet");
    m_LblTotalBet = m_PanelFunction->requireChild<Label>("m_LblTotalBet");
    m_LblWin = m_PanelFunction->requireChild<Label>("m_LblWin");
    m_LabWinTitle = m_PanelFunction->requireChild<Label>("m_LabWinTitle");
    m_PicLineDes->setVisible(false);
    m_LabWinTitle->setVisible(false);

    m_BtnLine = bindButton("m_BtnLine", &PanelSpinBar::onLineClicked);
    m_BtnBet = bindButton("m_BtnBet", &PanelSpinBar::onBetClicked);
    m_BtnMaxLine = bindButton("m_BtnMaxLine", &PanelSpinBar::onMaxBetClicked);
    m_BtnSpinStop = bindButton("m_BtnSpinStop", &PanelSpinBar::onStopClicked);
    m_BtnSpinStart = bindButton("m_BtnSpinStart", &PanelSpinBar::onStartClicked);
    // Shares the handler of the start button, so it spins with the current bet and does not raise
    // it.
    m_BtnPvpMaxBet = bindButton("m_BtnPvpMaxBet", &PanelSpinBar::onStartClicked);
    m_BtnPayTable = bindButton("m_BtnPayTable", &PanelSpinBar::onPayTableClicked);
    bindButton("m_BtnExchange", &PanelSpinBar::onExchangeClicked);
    // The sound comes with the touch, while the spin itself waits for the completed click.
    m_BtnSpinStart->registerEvent(TouchEvent::TOUCH_EVENT_BEGIN, this, [] { playSfx(SoundConfig::SFX_CLICK_SPIN); });

    theme().registerEvent(HandlerThemeEvent::LEVLUP_UPDATE_BET_INFO, this, &PanelSpinBar::updateBetLightning);
    return true;
}

// Finds the button inside m_PanelFunction, which must be set by then. The result can be ignored,
// as for the exchange button, which has no field because its state never changes here.
Button* PanelSpinBar::bindButton(std::string_view id, void (PanelSpinBar::*onClicked)())
{
    auto* button = m_PanelFunction->requireChild<Button>(id);
    button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, onClicked);
    return button;
}

void PanelSpinBar::adjustBoostLayer()
{
    const Size screen = UiSystem::getInstance().getDesignScreenSize();
    // Centred, with the lower edge on that of the screen: a bar 1000 wide on a screen of 1280
    // starts at 140.
    setPosition((screen.width - getSize().width) / 2, screen.height - getSize().height);
    CoordinateUtil::setWindowBottom(this);
    // Bound anew once the bar has its new place. There is no clip while the bet is too low for
    // one.
    if (m_betLightning)
        m_betLightning->bindToWindow(m_PanelBet);
}

void PanelSpinBar::reset()
{
    // A fixed bet means the highest lines and bet, except while free spins are left: those take
    // the theme's defaults.
    if (theme().isFixedBet() && theme().getFreeCount() <= 0) {
        selectMaximum();
    } else {
        // Turns a number of lines into an index: 20 becomes 19. A default of 0 is held at index 0,
        // which plays one line.
        m_linesIndex = std::max(theme().getDefaultLines() - 1, 0);
        m_betIndex = theme().getDefaultBetIndex();
    }
    m_BtnSpinStop->setEnable(true);
    romoveBetLightningMc();
    // Cancelled before the picture is hidden, as the running sequence would go on changing it.
    m_lineHint.cancel();
    m_PicLineDes->setVisible(false);
}

void PanelSpinBar::selectMaximum()
{
    // Both are indexes of the last entry: 99 lines give 98.
    m_linesIndex = theme().getMaxLines() - 1;
    m_betIndex = theme().getNumBetIndex() - 1;
}

void PanelSpinBar::resetUi()
{
    setWinCoins(0);
    enableButtons(true);
    if (theme().getMaxLines() == GameDefine::MAX_LINE)
        showLineDes();
}

void PanelSpinBar::resetOutOfCoinsFrrPvpSpinSet()
{
    m_PanelFunction->setVisible(true);
    m_BtnStartNewGame->setVisible(false);
}

void PanelSpinBar::updateUi()
{
    m_BtnMaxLine->setVisible(true);
    m_BtnPayTable->setVisible(true);
    m_BtnSpinStart->setVisible(true);
    m_BtnPvpMaxBet->setVisible(false);
    // Looks at the fixed bet alone, not at a spin that is running or due. Whoever wants these two
    // buttons off has to call enableButtons(false) after updateUi, as onMaxBetClicked does.
    m_BtnLine->setEnable(!theme().isFixedBet());
    m_BtnBet->setEnable(!theme().isFixedBet());
    m_LblBet->setText(CoinsUtil::formatMoney(getBetPerLine()));
    m_LblTotalBet->setText(CoinsUtil::formatMoney(getTotalBet()));
    m_LblLine->setInt(getLines());
    updateBetLightning();
}

void PanelSpinBar::enableButtons(bool enable)
{
    const bool freeSpins = theme().getFreeCount() > 0;
    // Free spins overrule the caller: even enableButtons(true) then leaves the buttons off, the
    // machine's included.
    enable &= !freeSpins;
    machine().enableButtons(enable);
    m_BtnPayTable->setEnable(enable);
    m_BtnMaxLine->setEnable(enable);
    m_BtnLine->setEnable(enable && !theme().isFixedBet());
    m_BtnBet->setEnable(enable && !theme().isFixedBet());

    const bool maySpin = enable && !machine().isAutoSpining();
    const bool unstoppable = freeSpins || machine().isBigWinLocked();
    // The stop button shows when the player may not spin but has something to stop, a rolling spin
    // or an automatic run. In free spins and during a locked big win the start button shows
    // instead, disabled.
    showStopButton(!maySpin && !unstoppable);
    m_BtnSpinStart->setEnable(maySpin);
}

// Keeps exactly one of the two buttons visible.
void PanelSpinBar::showStopButton(bool stop)
{
    m_BtnSpinStop->setVisible(stop);
    m_BtnSpinStart->setVisible(!stop);
}

int64_t PanelSpinBar::getBetPerLine() const
{
    return theme().getBetCoins(m_betIndex);
}

void PanelSpinBar::setSelectLines(int32_t linesIndex)
{
    // With 20 lines, index 19 is the last. Index 20 becomes 0, so one line is played. Only the
    // upper end is checked, so callers pass no negative index.
    m_linesIndex = linesIndex < theme().getMaxLines() ? linesIndex : 0;
    // The old result is cleared away before the new lines are shown.
    machine().stopAllAnimations();
    IngameSubsidiary::getInstance().showLines(getLines(), false);
    machine().updateUi();
}

void PanelSpinBar::setWinCoins(int64_t coins)
{
    // Without a win the title goes too, so that the wish stands alone.
    m_LabWinTitle->setVisible(coins != 0);
    m_LblWin->setText(coins != 0 ? CoinsUtil::formatMoney(coins) : locateGetTranslation("GOOD LUCK"));
}

Point PanelSpinBar::getLblWinScreenPos() const
{
    return m_LblWin->getScreenPositionCenter();
}

Point PanelSpinBar::getSpinBtnRisingExpPos() const
{
    return m_BtnSpinStart->getScreenPositionCenter();
}

// Buttons

void PanelSpinBar::onStartClicked()
{
    // Comes before the request, so that the spin already counts as the player's own when it
    // starts.
    machine().closeAutoSpinSetinPanel();
    machine().requestStartRolling();
}

void PanelSpinBar::onStopClicked()
{
    playSfx(SoundConfig::SFX_BTN_STOP);
    machine().stopSpin();
    // Remembered now, because stopAutoSpin clears the flag and the last condition still needs it.
    const bool wasAutoSpinning = machine().isAutoSpining();
    if (wasAutoSpinning) {
        machine().stopAutoSpin();
        // Between two automatic spins nothing rolls, so this brings the start button back at once.
        enableButtons(!machine().isRolling());
    }
    // With reels still turning, the stop button has done its work. The start button takes its
    // place but stays disabled until the buttons are enabled again. This follows enableButtons,
    // which would show the stop button during a spin.
    if (!wasAutoSpinning || machine().isRolling()) {
        showStopButton(false);
        m_BtnSpinStart->setEnable(false);
    }
}

void PanelSpinBar::onLineClicked()
{
    // Changing the lines stops the result on show, so it is refused while a bonus game is due or
    // being played.
    if (theme().isFixedBet() || HandlerMiniGame::getInstance().isInMiniGame() || theme().getBonusGameCount() > 0)
        return;
    playSfx(SoundConfig::SFX_CLICK_LINE);
    // May be one past the last line. setSelectLines then starts over.
    setSelectLines(m_linesIndex + 1);
}

void PanelSpinBar::onBetClicked()
{
    if (theme().isFixedBet())
        return;
    playSfx(SoundConfig::SFX_CLICK_BET);
    // Steps through the theme's bets and starts over: with 5 of them, index 4 is followed by 0.
    m_betIndex = m_betIndex + 1 < theme().getNumBetIndex() ? m_betIndex + 1 : 0;
    updateUi();
}

void PanelSpinBar::onMaxBetClicked()
{
    playSfx(SoundConfig::SFX_BTN_MAX_LINE);
    machine().closeAutoSpinSetinPanel();
    selectMaximum();
    updateUi();
    // Has to follow updateUi, which may enable the line and bet buttons again. It keeps the choice
    // from being changed during the delay.
    enableButtons(false);
    IngameSubsidiary::getInstance().showLines(getLines(), false);
    // Scheduled on the machine, whose own checks apply when the delay is over, not now.
    UiSystem::getInstance().scheduleUpdateOnce(kMaxBetSpinDelay, &machine(), &PanelSlotGame::requestStartRolling);
}

void PanelSpinBar::onPayTableClicked()
{
    playSfx(SoundConfig::SFX_CLICK_PAYTABLE);
    if (theme().getBonusGameCount() > 0)
        return;
    // Built on the first click and kept, so later clicks only show it again.
    if (!m_payTable) {
        m_payTable = std::make_unique<PanelPayTable>();
        UiParser::getInstance().attachFromFile("ui/huds/1280x720/pay_table.xml", m_payTable.get());
    }
    m_payTable->show();
}

void PanelSpinBar::onExchangeClicked()
{
    DialogExchangeCurrency::getInstance().show();
}

// The hint and the lightning

void PanelSpinBar::showLineDes()
{
    using namespace act;
    GameSettingMgr& settings = GameSettingMgr::getInstance();
    const int32_t timesShown = settings.getInt(GAME_SETTING::SHOW_99_LINE_DES);
    // The count starts from the stored value: at 0 and 1 the hint is shown, at 2 no more.
    if (timesShown >= kTimesToExplainLines)
        return;
    // Transparent before it becomes visible, so that it does not flash up ahead of the fade.
    m_PicLineDes->setAlpha(0);
    m_PicLineDes->setVisible(true);
    // Waits 3 seconds, fades in for 2, stays for 5 and fades out for 2, so it is hidden after 12.
    m_lineHint.run(sequence(delay(3), alphaTo(m_PicLineDes, 0, 1, 2), delay(5), alphaTo(m_PicLineDes, 1, 0, 2),
                            call([this] { m_PicLineDes->setVisible(false); })));
    // Counted when the hint starts, so one that reset cancels halfway counts as well.
    settings.setInt(GAME_SETTING::SHOW_99_LINE_DES, timesShown + 1);
}

bool PanelSpinBar::isAddBetLightAct() const
{
    const auto* listed = HandlerSlotLobby::getInstance().findThemeInfo(theme().getCurrThemeId());
    // A theme that the lobby does not list has no lightning.
    return listed && listed->theme.kind == HandlerSlotLobby::kLightningKind && getBetPerLine() >= kLowestLightningBet;
}

// Can be called as often as the bet is refreshed: a clip that is already playing is left to run
// on.
void PanelSpinBar::updateBetLightning()
{
    if (isAddBetLightAct())
        addBetLightningMc();
    else
        romoveBetLightningMc();
}

void PanelSpinBar::addBetLightningMc()
{
    // The reference doubles as the sign that a clip is playing, which keeps a second one from
    // being laid over it.
    if (!m_betLightning)
        m_betLightning = SlotClips::loop("wildspecial_3", m_PanelBet);
}

void PanelSpinBar::romoveBetLightningMc()
{
    // Also called when there may be no clip, as from reset or with a low bet. addBetLightningMc
    // needs the reference to be empty afterwards to start a new one.
    SlotClips::drop(m_betLightning);
}
