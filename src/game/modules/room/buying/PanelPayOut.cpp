/*
 * Fills the pay-out page from the lobby's record of the current room and shows the rule for making
 * a bingo. The rule has two sets of windows, one for nine-grid rooms and one for the others.
 */
#include "game/modules/room/buying/PanelPayOut.h"

#include "base/Format.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/room/HandlerRoom.h"
#include "ui/widgets/Label.h"

bool PanelPayOut::postAttachedFromXml()
{
    m_LblCashReward = requireChild<Label>("m_PanelCash/m_LblCashReward");
    m_LblCoinReward = requireChild<Label>("m_PanelCoin/m_LblCoinReward");
    m_LblExpReward = requireChild<Label>("m_PanelExp/m_LblExpReward");
    m_PicRule = requireChild("m_PanelRule/m_PicRule");
    m_LblRule = requireChild<Label>("m_PanelRule/m_LblRule");
    m_PicRule9Grid = requireChild("m_PanelRule/m_PicRule9Grid");
    m_LblRule9Grid = requireChild("m_PanelRule/m_LblRule9Grid");
    return true;
}

void PanelPayOut::onEnterPanel()
{
    // Plays without end, so onExitPanel() has to release it.
    m_ruleClip.play("movie_clips/bingo_ingame_3.xml", m_PicRule, MovieClipParticle::kEndless);
}

void PanelPayOut::updatePayOut()
{
    const auto* room = HandlerLobby::getInstance().findRoomInfo(HandlerRoom::getInstance().getCurrRoomId());
    // Without a record for the room, the rewards and the rule stay as they were.
    if (!room)
        return;
    m_LblCashReward->setText(strformat("%d - %d", room->cashRewardMin, room->cashRewardMax));
    m_LblCoinReward->setText(strformat("%lld - %lld", room->coinRewardMin, room->coinRewardMax));
    m_LblExpReward->setInt(room->expReward);
    updateRule();
}

// Exactly one picture and text pair is visible afterwards. The tip text is set in either case,
// though m_LblRule is hidden in a nine-grid room.
void PanelPayOut::updateRule()
{
    const HandlerRoom& room = HandlerRoom::getInstance();
    const bool nineGrid = room.getRoomType() == RoomType::NineGrid;
    m_PicRule9Grid->setVisible(nineGrid);
    m_LblRule9Grid->setVisible(nineGrid);
    m_PicRule->setVisible(!nineGrid);
    m_LblRule->setVisible(!nineGrid);
    m_LblRule->setText(room.getRoomRuleTip(room.getCurrRoomId()));
}
