/*
 * Offers automatic and quick spins from a drawer that slides between two positions, worked out
 * once when the layout is attached. Its buttons raise events, and what a spin then does is left to
 * the listeners. No flag records whether the drawer is open: isPanelOpen judges by its position,
 * and slide lets one move finish before another can start. The lock picture follows HandlerMise,
 * at the start and on each UPDATE_UNLOCK_INFO.
 */
#include "game/modules/slot/in_game/PanelAutoSpinSetting.h"

#include "game/modules/mise/HandlerMise.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ToggleButton.h"

namespace {

constexpr float kSlideTime = 0.5f;

bool isAutoSpinUnlocked()
{
    return HandlerMise::getInstance().getUnlockStateFromType(UNLOCK_TYPE::AUTO_SPIN);
}

float screenWidth()
{
    return UiSystem::getInstance().getDesignScreenSize().width;
}

}  // namespace

bool PanelAutoSpinSetting::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/AutoSpinPanel.xml", this);
}

bool PanelAutoSpinSetting::postAttachedFromXml()
{
    m_BtnAutoSpins = requireChild<Button>("m_BtnAutoSpins");
    m_BtnAutoSpins->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                  [this] { raise(PanelAutoSpinSetingEvent::BTN_AUTO_SPIN_CLICKED); });
    auto* start = requireChild<Button>("m_BtnLimitlessSpin");
    // Lets a tap through even while the button is disabled, so that onLimitlessSpinClicked can
    // still answer it.
    start->setWindowState(WINDOW_STATE_TOUCH_WHILE_DISABLED, true);
    start->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelAutoSpinSetting::onLimitlessSpinClicked);
    m_PicAutoLock = start->requireChild<Picture>("m_PicAutoLock");
    m_TogBtnQuickSpin = requireChild<ToggleButton>("m_TogBtnQuickSpin");
    m_TogBtnQuickSpin->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelAutoSpinSetting::onQuickSpinChecked);

    setAutoSpinBtnState();
    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::UPDATE_UNLOCK_INFO, this,
                                             &PanelAutoSpinSetting::setAutoSpinBtnState);

    // Only the y of the centred position is kept. On a screen 1280 wide, a drawer of 300 whose
    // handle ends at 60 opens at x = 980 and closes at x = 1220, where just the handle still
    // shows.
    CoordinateUtil::centerWindow(this);
    const float handleEnd = m_BtnAutoSpins->getPosition().x + m_BtnAutoSpins->getSize().width;
    m_openPosition = {screenWidth() - getSize().width, getPosition().y};
    m_closedPosition = {screenWidth() - handleEnd, getPosition().y};
    setPosition(m_closedPosition);
    return SoundPanel::postAttachedFromXml();
}

bool PanelAutoSpinSetting::isQuickSpin() const
{
    return m_TogBtnQuickSpin->isChecked();
}

void PanelAutoSpinSetting::setAutoSpinEnable(bool enable)
{
    m_BtnAutoSpins->setEnable(enable);
}

void PanelAutoSpinSetting::setAutoSpinBtnState()
{
    m_PicAutoLock->setVisible(!isAutoSpinUnlocked());
}

// Open means that the drawer's middle lies left of the screen's right edge. At 980 with a width of
// 300 the middle is at 1130 of 1280, so open; at 1220 it is at 1370, so closed. This holds only
// while the handle ends within the left half of the drawer.
bool PanelAutoSpinSetting::isPanelOpen() const
{
    return screenWidth() > getPosition().x + getSize().width / 2;
}

void PanelAutoSpinSetting::openPanel()
{
    if (!isPanelOpen())
        slide(m_closedPosition, m_openPosition);
}

void PanelAutoSpinSetting::closePanel()
{
    if (isPanelOpen())
        slide(m_openPosition, m_closedPosition);
}

void PanelAutoSpinSetting::togglePanel()
{
    if (isPanelOpen())
        closePanel();
    else
        openPanel();
}

// A call during a move is dropped, not queued, so the drawer never jumps to `from` halfway.
void PanelAutoSpinSetting::slide(Point from, Point to)
{
    if (!m_slide.isActive())
        m_slide.run(
            act::eased(TweenUtil::TWEEN_TYPE_CIRCULAR, TweenUtil::EASE_OUT, act::moveTo(this, from, to, kSlideTime)));
}

void PanelAutoSpinSetting::onLimitlessSpinClicked()
{
    if (isAutoSpinUnlocked())
        raise(PanelAutoSpinSetingEvent::MENU_AUTO_SPIN_SELECTED);
    else
        closePanel();
}

void PanelAutoSpinSetting::onQuickSpinChecked()
{
    // The slide starts before the event goes out, so a listener that calls togglePanel finds the
    // drawer moving and changes nothing.
    closePanel();
    raise(PanelAutoSpinSetingEvent::BTN_QUICK_SPIN_CHECKED);
}
