/*
 * Asks HandlerRank for one board's prize table and draws it when the reward-list event arrives.
 */
#include "game/modules/rank/DialogRankPrize.h"

bool DialogRankPrize::onInitialized()
{
    m_list.bind(*this, "m_RankPrizeTemplate");
    HandlerRank::getInstance().registerEvent(HandlerRankEvent::EVENT_RECEIVE_REWARD_LIST, this,
                                             &DialogRankPrize::updateList);
    return true;
}

void DialogRankPrize::setRankType(HandlerRank::RANK_TYPE kind, HandlerRank::RANK_DURATION_TYPE duration)
{
    // Both are stored before the request, because a table already held raises the event inside
    // requestRankPrize, and updateList reads them to find the board.
    m_kind = kind;
    m_duration = duration;
    HandlerRank::getInstance().requestRankPrize(kind, duration);
}

void DialogRankPrize::updateList()
{
    m_list.show(HandlerRank::getInstance().getRankPrizeInfo(HandlerRank::calculateServerType(m_kind, m_duration)),
                [this](PanelRankPrizeItem& row, const auto& line) { row.setRankPrize(line, m_duration); });
}
