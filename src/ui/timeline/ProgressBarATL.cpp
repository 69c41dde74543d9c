/*
 * Moves a progress bar by the loop clock, so each loop runs from the first value again; the end
 * value is set by the stop hook, not by the last update.
 */
#include "ui/timeline/ProgressBarATL.h"

#include "ui/action/TweenUtil.h"
#include "ui/widgets/ProgressBarH.h"

#include <cmath>

using engine::Ref;

Ref<ProgressBarATL> ProgressBarATL::createATL(const INFO_tag& info, std::string name)
{
    if (!info.bar)
        return nullptr;
    return Ref<ProgressBarATL>::adopt(new ProgressBarATL(info, std::move(name)));
}

ProgressBarATL::ProgressBarATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info)
{
    // From 1 to 3 at a speed of 0.5 takes 4 seconds. Without a positive speed the duration is 0
    // and the first update ends the work.
    if (info.bySpeed)
        m_info.duration = info.speed > 0 ? std::abs(info.to - info.from) / info.speed : 0;
}

bool ProgressBarATL::onInternalUpdate(float)
{
    // This also keeps a duration of 0 away from the division below.
    if (getLoopClock() >= m_info.duration)
        return false;
    show(TweenUtil::mix(m_info.from, m_info.to, getLoopClock() / m_info.duration));
    return true;
}

void ProgressBarATL::onInternalAbort()
{
    switch (m_info.abortMode) {
    case AbortMode::Leave: break;
    case AbortMode::ShowFrom: show(m_info.from); break;
    case AbortMode::ShowTo: show(m_info.to); break;
    case AbortMode::ShowAbortValue: show(m_info.abortValue); break;
    }
}

void ProgressBarATL::show(float value) const
{
    // Rounding down makes negative values work too: -0.25 lies 0.25 above 0.75 less than zero, so
    // it shows 7500 of 10000 steps.
    constexpr int kSteps = 10000;
    if (m_info.bar)
        m_info.bar->setProgress(static_cast<int>((value - std::floor(value)) * kSteps), kSteps);
}
