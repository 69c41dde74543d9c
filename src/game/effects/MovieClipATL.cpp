/*
 * Binds a clip to a window, plays it and takes it off again on stop or abort. The clip is either
 * given or made from a file in the constructor, long before it is shown in onBegin.
 */
#include "game/effects/MovieClipATL.h"

using engine::Ref;

Ref<MovieClipATL> MovieClipATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<MovieClipATL>::adopt(new MovieClipATL(info, std::move(name)));
}

MovieClipATL::MovieClipATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info)
{
    if (m_info.clip || m_info.file.empty())
        return;
    // A clip made here is always removed at the end, whatever the caller asked for. A given clip
    // has returned above and keeps its setting.
    m_info.removeAtEnd = true;
    m_info.clip = MovieClipParticle::create(m_info.file);
    if (!m_info.clip)
        return;
    m_info.clip->setScale(m_info.scale);
    if (m_info.additive)
        m_info.clip->setBlendFunc(engine::Blend::Additive);
}

void MovieClipATL::onBegin()
{
    if (!m_info.clip)
        return;
    m_info.clip->bindToWindow(m_info.host.get(), m_info.nodeFlags, 0, m_info.offset);
    m_info.clip->play(m_info.movement, true, m_info.loops);
}

bool MovieClipATL::onInternalUpdate(float)
{
    if (m_info.timeLimited && getLoopClock() > m_info.timeLimit)
        return false;
    // Off its window nothing updates the clip, and it would never finish.
    const bool shown = m_info.clip && m_info.clip->getHost();
    // If the clip is off its window, a time line with a limit waits the limit out, while one
    // without ends at once.
    return shown ? m_info.clip->isAnimationRunning() : m_info.timeLimited;
}

void MovieClipATL::onInternalStop()
{
    if (m_info.clip && m_info.removeAtEnd)
        m_info.clip->bindToWindow(nullptr);
}
