/*
 * Places the two markers from the bingo counts in HandlerGame1v1. Each position is worked out from
 * the start positions, not from the last one, so repeated updates do not add up.
 */
#include "game/modules/tournament/1v1/PanelGame1v1.h"

#include "game/custom_controls/UserImage.h"
#include "game/modules/role/OwnHead.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"

bool PanelGame1v1::postAttachedFromXml()
{
    m_PicSelf = requireChild<Picture>("m_PicSelf");
    m_PicOpponent = requireChild<Picture>("m_PicOpponent");
    m_HeadSelf = m_PicSelf->requireChild<UserImage>("m_HeadSelf");
    m_HeadOpponent = m_PicOpponent->requireChild<UserImage>("m_HeadOpponent");
    // The layout's positions must be saved before reset(), which moves the markers to them.
    m_selfStart = m_PicSelf->getPosition();
    m_opponentStart = m_PicOpponent->getPosition();
    reset();
    return true;
}

void PanelGame1v1::reset()
{
    m_PicSelf->setPosition(m_selfStart);
    m_PicOpponent->setPosition(m_opponentStart);
    showOwnHead(*m_HeadSelf);
    setOpponentHeadId(1);
}

void PanelGame1v1::updateBingoRank()
{
    const auto climb = [](int32_t bingos) { return Point{0, kStepHeight * static_cast<float>(bingos)}; };
    const int32_t own = HandlerGame1v1::getInstance().getSelfBingos();
    const int32_t other = HandlerGame1v1::getInstance().getOpponentBingos();
    m_PicSelf->setPosition(m_selfStart - climb(own));
    // With 2 bingos against 1, both use the player's track, 124 and 62 above its start.
    m_PicOpponent->setPosition((own == other ? m_opponentStart : m_selfStart) - climb(other));
}

void PanelGame1v1::setOpponentHeadId(int32_t headId)
{
    m_HeadOpponent->setSystemHeadId(headId);
}
