/*
 * Offers two buttons, turns a click on either into an event naming the chosen mode, and keeps a
 * count on both. The counting is static because the lobby's tab bar adds up the same two numbers
 * for its last tab, so a change to the rule shows in both places.
 */
#include "game/modules/lobby/PanelBoostAndCollectionEntry.h"

#include "game/custom_controls/PictureCountTip.h"
#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/prop/PanelRoleInfo.h"
#include "ui/widgets/Button.h"

bool PanelBoostAndCollectionEntry::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    m_PicCountBoost = requireChild<PictureCountTip>("m_BtnBoost/m_PicCountBoost");
    m_PicCountCollection = requireChild<PictureCountTip>("m_BtnCollection/m_PicCountCollection");
    for (const auto& [id, mode] :
         {std::pair{"m_BtnBoost", MODE_BOOSTS}, std::pair{"m_BtnCollection", MODE_COLLECTIONS}})
        requireChild<Button>(id)->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, mode] { selectMode(mode); });

    // These three sources feed countWaiting. A new source needs a listener here and in the tab
    // bar, or the badges go stale.
    HandlerProp::getInstance().registerEvent(HandlerPropEvent::EVENT_UPDATE_PENDING_UPGRADE, this,
                                             &PanelBoostAndCollectionEntry::updateBadges);
    HandlerCollection::getInstance().registerEvent(HandlerCollectionEvent::EVENT_UPDATE_NUM_COLLECTABLE_GROUPS, this,
                                                   &PanelBoostAndCollectionEntry::updateBadges);
    PanelRoleInfo::getInstance().registerEvent(PanelRoleInfoEvent::OPEN_STATE_CHANGED, this,
                                               &PanelBoostAndCollectionEntry::updateBadges);
    updateBadges();
    return true;
}

void PanelBoostAndCollectionEntry::selectMode(MODE mode)
{
    // The entry opens nothing itself: the lobby reacts to the event, and calls this method to open
    // a mode from code.
    dispatchEvent(PanelBoostAndCollectionEntryEvent(mode));
}

int PanelBoostAndCollectionEntry::countWaiting(MODE mode)
{
    if (mode == MODE_COLLECTIONS)
        return HandlerCollection::getInstance().getNumOfCollectableGroups();
    const HandlerProp& props = HandlerProp::getInstance();
    const bool upgradeWaits = props.isBoostUpgradePending() || props.isPowerUpUpgradePending();
    // Two pending upgrades still count as 1, and as 0 once the panel has been opened.
    return upgradeWaits && !PanelRoleInfo::getInstance().wasOpened() ? 1 : 0;
}

void PanelBoostAndCollectionEntry::updateBadges()
{
    m_PicCountBoost->setCount(countWaiting(MODE_BOOSTS));
    m_PicCountCollection->setCount(countWaiting(MODE_COLLECTIONS));
}
