/*
 * Shows a short text in a popup by the pointer, sized to fit. Call setTip before show, which
 * measures the wrapped text. The popup borrows the shared modal screen, so hide has to undo what
 * show changed there. A touch outside closes the tip and is then played again for whatever lies
 * beneath.
 */
#include "game/modules/common/PanelCommonTip.h"

#include "game/scene/SceneMgr.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Label.h"

bool PanelCommonTip::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/panelCommonTip.xml", this);
}

bool PanelCommonTip::postAttachedFromXml()
{
    m_LblTip = requireChild<Label>("m_LblTip");
    m_LblTip->setLabelState(Label::LABEL_STATE_MIDDLE | Label::LABEL_STATE_WORD_WRAP, true);
    m_largestText = m_LblTip->getSize();
    // What the panel needs around its label: a panel 300 wide with a label of 260 leaves 40, which
    // show adds to the measured text.
    m_margins = {getSize().width - m_largestText.width, getSize().height - m_largestText.height};
    return true;
}

void PanelCommonTip::setTip(const std::string& text)
{
    // The text wraps at the label's width, which the last tip may have narrowed.
    m_LblTip->setSize(m_largestText);
    m_LblTip->setText(text);
}

void PanelCommonTip::show()
{
    const Size text = m_LblTip->getTextSize();
    m_LblTip->setSize(text);
    setSize(text.width + m_margins.width, text.height + m_margins.height);

    UiSystem& ui = UiSystem::getInstance();
    ui.showModalWindow(this);
    // Comes after the resize, because the position is worked out for the window as it now is.
    setPosition(CoordinateUtil::calculatePopupPos(this, ui.getCurrentMousePos()));
    ui.getModalScreen()->setMaskVisible(false);
    ui.getModalScreen()->registerEvent(TouchEvent::TOUCH_EVENT_END, this, &PanelCommonTip::onTouchedOutside);
    // Without this the tip would stay open over the next scene.
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &PanelCommonTip::hide);
}

void PanelCommonTip::hide()
{
    UiSystem& ui = UiSystem::getInstance();
    ui.closeModalWindow(this);
    ui.getModalScreen()->setMaskVisible(true);
    ui.getModalScreen()->unregisterEvent(TouchEvent::TOUCH_EVENT_END, this, &PanelCommonTip::onTouchedOutside);
    SceneMgr::getInstance().unregisterEvent(this);
}

bool PanelCommonTip::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    hide();
    return true;
}

void PanelCommonTip::onTouchedOutside()
{
    // The tip has to be closed first; otherwise the replayed touch would meet the modal screen
    // again.
    hide();
    UiSystem& ui = UiSystem::getInstance();
    const Point touch = ui.convertDevicePos(ui.getCurrentMousePos());
    // Both halves are sent, so that the window beneath sees a complete tap and the player need not
    // touch twice.
    ui.systemTouchBegin(touch);
    ui.systemTouchEnd(touch);
}
