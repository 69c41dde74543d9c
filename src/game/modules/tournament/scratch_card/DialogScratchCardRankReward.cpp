/*
 * Copies the last day's rank and reward from HandlerTournament into the dialog. The children are
 * looked up in onInitialized, which has to run before setupUi uses them.
 */
#include "game/modules/tournament/scratch_card/DialogScratchCardRankReward.h"

#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "ui/widgets/Label.h"

bool DialogScratchCardRankReward::onInitialized()
{
    m_LblRank = requireChild<Label>("m_PanelContent/m_LblRank");
    m_PanelReward = requireChild<PanelCommonRewadItem>("m_PanelReward");
    return true;
}

void DialogScratchCardRankReward::setupUi()
{
    const HandlerTournament& tournament = HandlerTournament::getInstance();
    m_LblRank->setInt(tournament.getRankLastDay());
    m_PanelReward->setReward(tournament.getLastDayRankReward());
}
