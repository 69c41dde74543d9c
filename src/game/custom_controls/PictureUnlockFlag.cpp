/*
 * Finds the level label when the layout is attached, which must happen before setUnlockLevel()
 * writes the translated text into it.
 */
#include "game/custom_controls/PictureUnlockFlag.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "ui/widgets/Label.h"

bool PictureUnlockFlag::postAttachedFromXml()
{
    m_LblUnlcok = requireChild<Label>("m_LblUnlcok");
    return true;
}

void PictureUnlockFlag::setUnlockLevel(int level)
{
    m_unlockLevel = level;
    m_LblUnlcok->setText(strformat(locateGetTranslation("Unlocks at Lv %d"), level));
}
