/*
 * Holds one message and its index, and hands both to the announcement dialog on request. The label
 * is the only store of the text: showData reads back what setData put there.
 */
#include "game/modules/mise/PanelOneSystemMessage.h"

#include "game/modules/mise/DialogAnnouncement.h"
#include "ui/widgets/Label.h"

bool PanelOneSystemMessage::postAttachedFromXml()
{
    m_LblMessage = requireChild<Label>("m_LblMessage");
    return true;
}

void PanelOneSystemMessage::setData(int index, const std::string& text)
{
    m_index = index;
    m_LblMessage->setText(text);
}

void PanelOneSystemMessage::showData() const
{
    DialogAnnouncement::getInstance().setupUI(m_index, m_LblMessage->getText());
}
