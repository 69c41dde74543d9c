/*
 * Fills the dialog that lists a round's extra rewards. onInitialized binds the children and has to
 * run before setupUi, which uses them at once.
 */
#include "game/modules/common/DialogCommonReward.h"

#include "game/modules/common/PanelCommonRewardLst.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "ui/widgets/Button.h"

bool DialogCommonReward::onInitialized()
{
    m_PanelRewards = requireChild<PanelCommonRewardLst>("m_PanelRewards");
    m_PanelTournament = requireChild<Panel>("m_PanelTournament");
    m_LblScore = m_PanelTournament->requireChild<Label>("m_LblScore");
    requireChild<Button>("m_BtnContinue")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { close(); });
    return true;
}

void DialogCommonReward::setupUi(REWARD_MODE mode)
{
    m_PanelTournament->setVisible(mode == REWARD_MODE_SCRATCH_CARD);
    // Any other mode only hides the tournament panel; the reward row keeps what the last scratch
    // card call put there.
    if (mode != REWARD_MODE_SCRATCH_CARD)
        return;
    const HandlerTournament& tournament = HandlerTournament::getInstance();
    m_LblScore->setInt(tournament.getScoreInGame());
    m_PanelRewards->setRewardLst(tournament.getScratchRewards());
}
