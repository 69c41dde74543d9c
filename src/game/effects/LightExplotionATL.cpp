/*
 * Shows a flash with turning rays and a spray of sparks, all attached to the front layer of the
 * host window. The constructor builds two sub time lines: the blast, which updateBlast drives from
 * that step's own loop clock, and the sparks. Each has a handler for stop and abort that clears
 * its nodes, so neither ending leaves them on the window.
 */
#include "game/effects/LightExplotionATL.h"

#include "ui/IWindow.h"
#include "ui/timeline/TimeLines.h"

using engine::Ref;

Ref<LightExplotionATL> LightExplotionATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<LightExplotionATL>::adopt(new LightExplotionATL(info, std::move(name)));
}

LightExplotionATL::LightExplotionATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info)
{
    const auto blast = atl::call(this, &LightExplotionATL::startBlast, "LightExplotionATL:BlastATL");
    blast->setOnInternalUpdateFun([this, step = blast.get()] { return updateBlast(step->getLoopClock()); });
    blast->setOnStopOrAbort(&LightExplotionATL::endBlast);
    addSubTimeLine(blast);

    const auto sparks = atl::timed(this, 1, &LightExplotionATL::startSparks, "LightExplotionATL:LightATL");
    sparks->setOnStopOrAbort([this] { m_sparks.clear(); });
    addSubTimeLine(sparks);
}

void LightExplotionATL::startBlast()
{
    for (AttachedNode* light : {&m_flash, &m_rays}) {
        light->attach(m_info.host.get(), EffectParts::glow("particles/bonus_light.png"),
                      IWindow::NODE_LAYER_FLAG_FRONT);
        light->get()->setScale(m_info.scale);
    }
}

// At a clock of 0.1, t is 0.5: the flash has opacity 177 and 1.2 times the configured scale, and
// the rays stand at 22.5. t is not capped, so the rays go on turning after the flash is cleared at
// 0.2, until the clock passes 0.57 and false ends the step.
bool LightExplotionATL::updateBlast(float clock)
{
    constexpr float kFlashTime = 0.2f;
    constexpr float kBlastTime = 0.57f;
    const float t = clock / kFlashTime;
    if (t <= 1) {
        m_flash.get()->setOpacity(static_cast<uint8_t>(TweenUtil::mix(255.f, 100.f, t)));
        m_flash.get()->setScale(TweenUtil::mix(1.f, 1.4f, t) * m_info.scale);
    } else {
        m_flash.clear();
    }
    m_rays.get()->setRotation(t * 45);
    return clock <= kBlastTime;
}

void LightExplotionATL::endBlast()
{
    m_flash.clear();
    m_rays.clear();
}

void LightExplotionATL::startSparks()
{
    m_sparks.attach(m_info.host.get(), EffectParts::emitter("particles/bonus_bg.plist", 0.5f),
                    IWindow::NODE_LAYER_FLAG_FRONT);
    m_sparks.get()->setScale(m_info.scale);
}
