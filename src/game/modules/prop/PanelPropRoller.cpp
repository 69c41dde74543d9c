/*
 * Fills the icon roller with prop icons and plays the end sound when the roll overshoots.
 */
#include "game/modules/prop/PanelPropRoller.h"

#include "game/modules/slot/in_game/RollIcon.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"

#include <utility>

std::unique_ptr<Picture> PanelPropRoller::createIcon() const
{
    return std::make_unique<RollIcon>();
}

void PanelPropRoller::showIcon(Picture& icon, int32_t id) const
{
    static_cast<RollIcon&>(icon).setIcon(id);
}

void PanelPropRoller::onOvershot()
{
    m_sound = SoundMgr::getInstance().playSfx(SoundConfig::SFX_SPIN_END);
}

void PanelPropRoller::onReset()
{
    // Taking the handle and zeroing it together keeps a second reset from stopping the sound
    // again.
    if (m_sound != 0)
        SoundMgr::getInstance().stopSfx(std::exchange(m_sound, 0));
}
