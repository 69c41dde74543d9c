/*
 * Moves a window to a random point around the base on each update, up to the amplitude on either
 * axis, and ends after the set number of frames.
 */
#include "game/effects/ShakeWndATL.h"

#include "base/Random.h"

using engine::Ref;

Ref<ShakeWndATL> ShakeWndATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<ShakeWndATL>::adopt(new ShakeWndATL(info, std::move(name)));
}

ShakeWndATL::ShakeWndATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info) {}

bool ShakeWndATL::onInternalUpdate(float)
{
    Random& random = Random::shared();
    const Point jolt{random.uniform(-1, 1) * m_info.amplitudeX, random.uniform(-1, 1) * m_info.amplitudeY};
    if (m_info.window)
        m_info.window->setPosition(m_info.base + jolt);
    // A count of 3 gives three jolts; a count of 1 or less still gives one.
    return ++m_frames < m_info.count;
}

void ShakeWndATL::onInternalStop()
{
    // A restarted timeline must count its frames from zero again.
    m_frames = 0;
    if (m_info.window && m_info.resetAtEnd)
        m_info.window->setPosition(m_info.base);
}
