/*
 * Shows the maintenance title and message, with one button that closes the box and one that opens
 * the forum and leaves it open.
 */
#include "game/modules/msg_box/MsgboxMaintain.h"

#include "game/modules/common/SupportPages.h"
#include "ui/widgets/Button.h"

bool MsgboxMaintain::onInitialized()
{
    m_LblTitle = requireChild<Label>("m_LblTitle");
    m_LblMessage = requireChild<Label>("m_LblMessage");
    // The other two vertical alignments are cleared before the top one is set, so that only one
    // remains.
    m_LblMessage->setLabelState(Label::LABEL_STATE_MIDDLE | Label::LABEL_STATE_BOTTOM, false);
    m_LblMessage->setLabelState(Label::LABEL_STATE_TOP, true);
    requireChild<Button>("m_BtnOk")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgboxMaintain::close);
    requireChild<Button>("m_BtnForum")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] {
        SupportPages::openForum();
    });
    return true;
}

void MsgboxMaintain::setupUi(const std::string& title, const std::string& message)
{
    m_LblTitle->setText(title);
    m_LblMessage->setText(message);
}
