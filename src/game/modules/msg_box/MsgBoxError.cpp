/*
 * Fills an error notice whose m_BtnOk is bound to OK, while the support button opens a page.
 */
#include "game/modules/msg_box/MsgBoxError.h"

#include "game/modules/common/SupportPages.h"
#include "ui/widgets/Button.h"

bool MsgBoxError::onInitialized()
{
    m_LblTitle = requireChild<Label>("m_LblTitle");
    m_LbErrorId = requireChild<Label>("m_PanelContent/m_LbErrorId");
    m_LbErrorDes = requireChild<Label>("m_PanelContent/m_LbErrorDes");
    m_BtnOk = bindEndButton("m_BtnOk", MsgBoxEvent::BUTTON::OK);
    // This handler does not call finish, so opening the support gives the listener no answer.
    requireChild<Button>("m_BtnLiveSupport")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] {
        SupportPages::openLiveSupport();
    });
    return true;
}

void MsgBoxError::setupUi(const std::string& title, const std::string& errorId, const std::string& description,
                          const std::string& buttonText)
{
    m_LblTitle->setText(title);
    // Visibility is set on each call, so an id shows again after an error that had none.
    m_LbErrorId->setVisible(!errorId.empty());
    m_LbErrorId->setText(errorId);
    m_LbErrorDes->setText(description);
    m_BtnOk->setText(buttonText);
}
