/*
 * Switches the sweep of a picture on, moves its light in a straight line with the loop clock, and
 * switches it off again on stop or abort.
 */
#include "game/effects/LightSweepATL.h"

using engine::Ref;

Ref<LightSweepATL> LightSweepATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<LightSweepATL>::adopt(new LightSweepATL(info, std::move(name)));
}

LightSweepATL::LightSweepATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info) {}

void LightSweepATL::onStart()
{
    if (!m_info.picture)
        return;
    m_info.picture->setLightPos(m_info.from);
    m_info.picture->setSweeping(true);
}

bool LightSweepATL::onInternalUpdate(float)
{
    // The clock alone decides the end, so the time line runs its full duration even if the picture
    // is destroyed on the way.
    const float t = TweenUtil::progress(getLoopClock(), m_info.duration);
    if (m_info.picture)
        m_info.picture->setLightPos(TweenUtil::mix(m_info.from, m_info.to, t));
    return t < 1;
}

void LightSweepATL::onInternalStop()
{
    if (m_info.picture)
        m_info.picture->setSweeping(false);
}
