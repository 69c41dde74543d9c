/*
 * Fades the passing colour offset of a clip from a start to an end value over the loop clock.
 * While it runs only the extra offset changes, and the clip's lasting offset stays as it was. A
 * normal stop turns the end value into the lasting offset, while an abort just shows the abort
 * value as the extra one.
 */
#include "game/effects/McColorOffsetATL.h"

#include "ui/action/TweenUtil.h"

using engine::Ref;

Ref<McColorOffsetATL> McColorOffsetATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<McColorOffsetATL>::adopt(new McColorOffsetATL(info, std::move(name)));
}

McColorOffsetATL::McColorOffsetATL(const INFO_tag& info, std::string name)
    : ProxyTimeLine(std::move(name), nullptr), m_info(info)
{}

void McColorOffsetATL::onStart()
{
    ProxyTimeLine::onStart();
    showOffset(m_info.startOffset);
}

bool McColorOffsetATL::onInternalUpdate(float)
{
    const float t = TweenUtil::progress(getLoopClock(), m_info.duration);
    showOffset(TweenUtil::mix(m_info.startOffset, m_info.endOffset, t));
    return t < 1;
}

void McColorOffsetATL::onInternalStop()
{
    ProxyTimeLine::onInternalStop();
    // The two offsets add up, so the end value moves from the passing one to the lasting one.
    showOffset(engine::kTransparent);
    if (m_info.clip)
        m_info.clip->setColorOffset(m_info.endOffset);
}

void McColorOffsetATL::onInternalAbort()
{
    ProxyTimeLine::onInternalAbort();
    showOffset(m_info.abortOffset);
}

void McColorOffsetATL::showOffset(const Color& offset) const
{
    if (m_info.clip)
        m_info.clip->setExtraColorOffset(offset);
}
