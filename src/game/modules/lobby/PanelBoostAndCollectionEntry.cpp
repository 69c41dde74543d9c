#include "game/modules/lobby/PanelBoostAndCollectionEntry.h"

#include "game/custom_controls/PictureCountTip.h"
#include "ui/widgets/Button.h"

bool PanelBoostAndCollectionEntry::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    m_PicCountBoost = requireChild<PictureCountTip>("m_BtnBoost/m_PicCountBoost");
    m_PicCountCollection = requireChild<PictureCountTip>("m_BtnCollection/m_PicCountCollection");
    for (const auto& [id, mode] :
         {std::pair{"m_BtnBoost", MODE_BOOSTS}, std::pair{"m_BtnCollection", MODE_COLLECTIONS}})
        requireChild<Button>(id)->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, mode] { selectMode(mode); });
    return true;
}

void PanelBoostAndCollectionEntry::selectMode(MODE mode)
{
    dispatchEvent(PanelBoostAndCollectionEntryEvent(mode));
}

void PanelBoostAndCollectionEntry::setCounts(int boosts, int collections)
{
    m_PicCountBoost->setCount(boosts);
    m_PicCountCollection->setCount(collections);
}
