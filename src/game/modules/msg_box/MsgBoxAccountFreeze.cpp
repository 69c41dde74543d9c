/*
 * Fills the locked-account box with a translated text that names the support address and the
 * player's id. setupUi writes to the label that onInitialized finds, so the box must be
 * initialized first.
 */
#include "game/modules/msg_box/MsgBoxAccountFreeze.h"

#include "base/Deployment.h"
#include "base/Format.h"
#include "base/Localization.h"
#include "ui/widgets/Label.h"

bool MsgBoxAccountFreeze::onInitialized()
{
    m_LblUnlock = requireChild<Label>("m_PanelContent/m_LblUnlock");
    bindEndButton("m_BtnOk", MsgBoxEvent::BUTTON::OK);
    return true;
}

void MsgBoxAccountFreeze::setupUi(int64_t playerId)
{
    // The address is part of the catalogue's entry.
    const std::string text =
        "Your account has been locked by our automated system. Please note your VORN ID and contact us at " +
        deployment().SERVICE_EMAIL_URL + " to unlock it.\n(VORN ID: %lld)";
    // The text is translated with its placeholder still in it and the id is put in afterwards, so
    // one catalogue entry serves every player. A translation has to keep the %lld.
    m_LblUnlock->setText(strformat(locateGetTranslation(text), playerId));
}
