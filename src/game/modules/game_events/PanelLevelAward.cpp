/*
 * Fills the level award page from HandlerEventCenter and sends the collect click straight to that
 * handler, keeping no award state of its own. The list and button are bound first, since setupUi
 * writes to both.
 */
#include "game/modules/game_events/PanelLevelAward.h"

#include "game/effects/UiAnimationUtil.h"
#include "game/modules/game_events/HandlerEventCenter.h"
#include "ui/action/Actions.h"

bool PanelLevelAward::postAttachedFromXml()
{
    m_PanelLevelAwardList = requireChild<PanelLevelAwardList>("m_PanelLevelAwardList");
    m_BtnCollect = requireChild("m_BtnCollect");
    m_BtnCollect->registerEvent(ButtonEvent::BUTTON_CLICKED, &HandlerEventCenter::getInstance(),
                                &HandlerEventCenter::requestLevelAward);
    return true;
}

void PanelLevelAward::setupUi()
{
    const HandlerEventCenter& events = HandlerEventCenter::getInstance();
    m_PanelLevelAwardList->setRewardLst(events.getCurrentLevelAward().rewards);
    m_BtnCollect->setEnable(events.getLevelAwardCount() > 0);
}

void PanelLevelAward::playAwardClaimedAnim()
{
    HandlerEventCenter& events = HandlerEventCenter::getInstance();
    if (events.getClaimedRewards().empty())
        return;
    // Runs after this method has returned; the captured reference names the handler singleton, not
    // a local, so it still holds then.
    const auto announce = [&events] {
        events.dispatchEvent(HandlerEventCenterEvent(HandlerEventCenterEvent::LEVEL_AWARD_CLAIMED));
    };
    runAction(this,
              act::sequence(UiAnimationUtil::getShineAction(m_PanelLevelAwardList, 0, 2, 0.2f), act::call(announce)));
}
