#include "game/utils/CustomTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

int32_t CustomTimer::getRemain() const
{
    // More than the duration is left when the device's clock has been set back.
    return static_cast<int32_t>(std::min<double>(std::ceil(m_timer.getRemain()), std::numeric_limits<int32_t>::max()));
}

bool CustomTimer::restart()
{
    if (!isTimerOver())
        return false;
    m_timer.toNextTime();
    return true;
}
