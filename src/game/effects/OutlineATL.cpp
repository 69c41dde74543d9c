/*
 * Runs an OutlineParticle on the host for as long as the timeline lasts. Stop and abort both end
 * it through onInternalStop, and a negative duration sets no time limit.
 */
#include "game/effects/OutlineATL.h"

#include "game/sound/SoundMgr.h"

using engine::Ref;

Ref<OutlineATL> OutlineATL::createATL(const INFO_tag& info, std::string name)
{
    if (!info.enabled)
        return nullptr;
    return Ref<OutlineATL>::adopt(new OutlineATL(info, std::move(name)));
}

OutlineATL::OutlineATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info) {}

void OutlineATL::onStart()
{
    constexpr float kSpeed = 1400;
    if (m_info.withSound)
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_OUTLINE_SCAN);
    m_outline = OutlineParticle::create(m_info.host.get(), "particles/outline.plist", kSpeed);
}

void OutlineATL::onInternalStop()
{
    // OutlineParticle::create gives null when the host is gone.
    if (m_outline)
        m_outline->stop();
    m_outline = nullptr;
}
