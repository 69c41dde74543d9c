/*
 * Shows one prop's name, picture and level as a row. setUpgradeInfo must come first, as it stores
 * the id by which updateItem later finds the fresh entry.
 */
#include "game/modules/prop/PanelPropUpgradeItem.h"

#include "game/modules/prop/PropPicture.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBarH.h"

bool PanelPropUpgradeItem::postAttachedFromXml()
{
    m_PicIcon = requireChild<Picture>("m_PicIcon");
    m_LblName = requireChild<Label>("m_LblName");
    m_ProgressBarH = requireChild<ProgressBarH>("m_ProgressBarH");
    return SoundPanel::postAttachedFromXml();
}

void PanelPropUpgradeItem::setUpgradeInfo(const HandlerProp::PROP_UPGRADE_tag& upgrade)
{
    m_propId = upgrade.id;
    m_level = upgrade.level;
    m_ProgressBarH->setProgress(m_level, kMaxLevel);
    m_LblName->setText(HandlerProp::getInstance().getPropLevelTip(m_propId));
    showProp(*m_PicIcon, m_propId);
}

void PanelPropUpgradeItem::updateItem(HandlerProp::TYPE_PROP_UPGRADE type)
{
    // If the handler has no entry for the prop under this type, the row keeps what it shows.
    if (const auto* upgrade = HandlerProp::getInstance().getPropUpgradeByTypeAndPropId(type, m_propId))
        setUpgradeInfo(*upgrade);
}
