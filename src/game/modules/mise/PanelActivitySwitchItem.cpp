/*
 * Shows one tab with its title, icon, arrow and glow. setData goes through switchTo, which keeps
 * the button's check state and the arrow in step.
 */
#include "game/modules/mise/PanelActivitySwitchItem.h"

#include "game/effects/Effect.h"
#include "game/effects/LoopingClips.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/TabButton.h"

bool PanelActivitySwitchItem::postAttachedFromXml()
{
    m_TabBtnItem = requireChild<TabButton>("m_TabBtnItem");
    m_PicArrow = requireChild<Picture>("m_PicArrow");
    return true;
}

void PanelActivitySwitchItem::setData(int32_t activityId, const std::string& title, const std::string& icon)
{
    m_activityId = activityId;
    m_TabBtnItem->requireChild<Label>("m_LblText")->setText(title);
    // An activity without an icon gets the piece named "null" in place of an empty name.
    m_TabBtnItem->requireChild<Picture>("m_PicIcon")->setPieceInfo(icon.empty() ? "null" : icon);
    switchTo(false);
}

void PanelActivitySwitchItem::switchTo(bool on)
{
    m_TabBtnItem->setCheckState(on);
    m_PicArrow->setVisible(on);
}

void PanelActivitySwitchItem::setGlowing(bool glowing)
{
    // The old glow goes first, so repeated calls do not pile up effects, and false merely removes
    // it.
    removeAllNodes();
    if (glowing)
        LoopingClips::playGlow(*this, Effect::kFollowing, 1);
}
