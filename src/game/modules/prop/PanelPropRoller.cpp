#include "game/modules/prop/PanelPropRoller.h"

#include "game/modules/prop/PropPicture.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"

#include <utility>

void PanelPropRoller::showIcon(Picture& icon, int32_t id) const
{
    showProp(icon, id);
}

void PanelPropRoller::onOvershot()
{
    m_sound = SoundMgr::getInstance().playSfx(SoundConfig::SFX_SPIN_END);
}

void PanelPropRoller::onReset()
{
    if (m_sound != 0)
        SoundMgr::getInstance().stopSfx(std::exchange(m_sound, 0));
}
