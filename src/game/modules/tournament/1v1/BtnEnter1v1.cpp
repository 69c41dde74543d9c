/*
 * Writes a tier's level, reward and fee onto its button, and colours the fee by the player's cash.
 */
#include "game/modules/tournament/1v1/BtnEnter1v1.h"

#include "game/modules/role/HandlerRole.h"
#include "game/utils/TextColor.h"

bool BtnEnter1v1::postAttachedFromXml()
{
    m_LblReward = requireChild<Label>("m_LblReward");
    m_LblFee = requireChild<Label>("m_Panel1/m_Panel1/m_LblFee");
    return true;
}

void BtnEnter1v1::setupUi(const HandlerGame1v1::_ST_MATCH_CFG& tier)
{
    setCustomData(tier.level);
    m_LblReward->setInt(tier.reward);
    m_LblFee->setInt(tier.buyIn);
    // Cash equal to the fee is enough. The result only picks the colour; the button stays as it
    // was.
    const bool affordable = HandlerRole::getInstance().getCash() >= tier.buyIn;
    m_LblFee->setColorStyle(affordable ? TextColor::TEXT_COLOR_YELLOW : TextColor::TEXT_COLOR_RED);
}
