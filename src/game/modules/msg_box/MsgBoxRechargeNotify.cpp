/*
 * Shows a purchased amount, with a bonus beside it if there is one. setupUi switches the bonus
 * parts and moves the normal picture to suit.
 */
#include "game/modules/msg_box/MsgBoxRechargeNotify.h"

#include "game/utils/CoinsUtil.h"
#include "ui/CoordinateUtil.h"
#include "ui/widgets/Label.h"

bool MsgBoxRechargeNotify::onInitialized()
{
    m_PicRechargeNormal = requireChild("m_Panel1/m_PicRechargeNormal");
    m_PicRechargePresent = requireChild("m_Panel1/m_PicRechargePresent");
    m_LblFirstRechargeNotify = requireChild("m_Panel1/m_LblFirstRechargeNotify");
    m_LblNormal = m_PicRechargeNormal->requireChild<Label>("m_Panel5/m_LblNormal");
    m_LblPresent = m_PicRechargePresent->requireChild<Label>("m_Panel5/m_LblPresent");
    // The layout's position is saved before setupUi can move the picture, as centring overwrites
    // it.
    m_positionBesideBonus = m_PicRechargeNormal->getPosition();
    bindEndButton("m_Panel1/m_BtnOk", MsgBoxEvent::BUTTON::OK);
    return true;
}

void MsgBoxRechargeNotify::setupUi(int64_t amount, int64_t bonus)
{
    m_LblNormal->setText(CoinsUtil::format9DigitsCoinsStr(amount));
    m_LblPresent->setText(CoinsUtil::format9DigitsCoinsStr(bonus));
    m_PicRechargePresent->setVisible(bonus > 0);
    m_LblFirstRechargeNotify->setVisible(bonus > 0);
    // A bonus of 500 puts the picture back at its saved place, which an earlier call may have
    // changed; a bonus of 0 or less centres it.
    if (bonus > 0)
        m_PicRechargeNormal->setPosition(m_positionBesideBonus);
    else
        CoordinateUtil::centerWindowToParent(m_PicRechargeNormal);
}
