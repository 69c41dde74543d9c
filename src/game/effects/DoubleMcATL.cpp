/*
 * Runs a looping tempo step that starts one of two clips at each beat, the first on even beats and
 * the second on odd ones.
 */
#include "game/effects/DoubleMcATL.h"

#include "ui/timeline/TimeLines.h"

using engine::Ref;

Ref<DoubleMcATL> DoubleMcATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<DoubleMcATL>::adopt(new DoubleMcATL(info, std::move(name)));
}

DoubleMcATL::DoubleMcATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info)
{
    setFlag(FLAG_REMOVE_ENDED, true);
}

void DoubleMcATL::onBegin()
{
    removeAllSubTimeLines();
    const auto tempo = atl::timed(this, m_info.interval, {}, "DoubleMcATL:TempoControlATL");
    tempo->setOnStartFun([this, step = tempo.get()] { onTempoControlATLStart(step->getLoopCount()); });
    tempo->setTotalLoop(m_info.loops);
    addSubTimeLine(tempo);
}

void DoubleMcATL::onTempoControlATLStart(int beat)
{
    const bool odd = beat % 2 != 0;
    WeakRef<TimeLine>& step = m_clipSteps[odd];
    // Takes away the clip from two beats ago, not the other one, which may still be playing past
    // its beat.
    removeSubTimeLine(step.get());
    step = addSubTimeLine(MovieClipATL::createATL(odd ? m_info.second : m_info.first));
}
