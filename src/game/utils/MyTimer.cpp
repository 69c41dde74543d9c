/*
 * Measures a countdown by comparing a stored duration with the time passed since the last reset.
 */
#include "game/utils/MyTimer.h"

#include <algorithm>

void MyTimer::startup(double seconds)
{
    m_duration = seconds;
    m_sinceStart.reset();
}

double MyTimer::getRemain() const
{
    return m_duration > 0 ? std::max(m_duration - m_sinceStart.getPassedSeconds(), 0.0) : 0.0;
}

bool MyTimer::toNextTime()
{
    if (!isTimeOver())
        return false;
    m_sinceStart.reset();
    return true;
}
