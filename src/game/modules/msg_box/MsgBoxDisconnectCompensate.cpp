/*
 * Writes one amount into a label that is null until onInitialized has run, so setupUi must come
 * after it.
 */
#include "game/modules/msg_box/MsgBoxDisconnectCompensate.h"

#include "ui/widgets/Label.h"

bool MsgBoxDisconnectCompensate::onInitialized()
{
    m_LblValue = requireChild<Label>("m_PanelContent/m_PicShine/m_LblValue");
    bindEndButton("m_PanelContent/m_BtnBack", MsgBoxEvent::BUTTON::CLOSE);
    return true;
}

void MsgBoxDisconnectCompensate::setupUi(int32_t amount)
{
    m_LblValue->setInt(amount);
}
