/*
 * Shows the text handed to setupUI and keeps its index, which the next button passes to
 * DialogSystemMessages to find the message that follows. The label is found in onInitialized,
 * which must come before setupUI.
 */
#include "game/modules/mise/DialogAnnouncement.h"

#include "game/modules/mise/DialogSystemMessages.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Button.h"

bool DialogAnnouncement::onCreated()
{
    return UiParser::getInstance().attachFromFile(getLayoutPath(), this);
}

bool DialogAnnouncement::onInitialized()
{
    m_LblContent = requireChild<Label>("m_Panel2/m_Panel1/m_LblContent");
    requireChild<Button>("m_BtnNext")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        DialogSystemMessages::getInstance().getNextMessage(m_index);
    });
    return true;
}

void DialogAnnouncement::setupUI(int index, const std::string& text)
{
    m_index = index;
    m_LblContent->setText(text);
}
