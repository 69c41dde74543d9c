/*
 * Passes a machine's rewards from the gold washing handler to the reward list, and on a click
 * closes itself before opening the event page.
 */
#include "game/modules/game_events/gold_washing/DialogRepairParts.h"

#include "game/modules/common/PanelCommonRewardLst.h"
#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"

bool DialogRepairParts::onInitialized()
{
    m_PanelRewards = requireChild<PanelCommonRewardLst>("m_PanelRewards");
    requireChild("m_BtnRepair")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogRepairParts::onRepairClicked);
    return true;
}

void DialogRepairParts::setupUi(int32_t machineId)
{
    // Before `show` there is no reward list to fill, and the call does nothing.
    if (isInitialized())
        m_PanelRewards->setRewardLst(HandlerGoldWashing::getInstance().getTotalRewardAtRunning(machineId));
}

void DialogRepairParts::onRepairClicked()
{
    close();
    PanelEventCenter::open(EventMode::GOLD_WASHING);
}
