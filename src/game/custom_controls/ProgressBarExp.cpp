/*
 * Moves the drawn width m_shown towards the width that m_percent asks for, by one step at each
 * high-frequency update. setProgress() picks the phase and starts the updates, and onUpdate()
 * moves the fill. render() draws it and alone passes from filling up to emptying and on to
 * gliding, so a round does not advance while nothing is drawn.
 */
#include "game/custom_controls/ProgressBarExp.h"

#include "ui/UiSystem.h"

#include <algorithm>

namespace {

constexpr float kEmptyingSpeedUp = 2.5f;

int toInt(float value)
{
    // Clamped in double because a float rounds INT32_MAX up to 2147483648, which does not fit an
    // int.
    return static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

bool ProgressBarExp::setProgress(int current, int total)
{
    if (m_phase == Phase::UNSET) {
        setSpecificProgress(static_cast<float>(current), static_cast<float>(total));
        return true;
    }
    // Must come before the base call, while m_maximum is still the old total. A change during a
    // running round starts no second one.
    if (m_phase == Phase::GLIDING && total != m_maximum)
        m_phase = Phase::FILLING_UP;
    setMoving(true);
    return ProgressBarH::setProgress(current, total);
}

void ProgressBarExp::setSpecificProgress(float current, float total)
{
    m_maximum = toInt(total);
    m_current = toInt(std::min(current, total));
    m_percent = calculateProgressPercent(std::min(current, total), total);
    m_phase = Phase::GLIDING;
    m_shown = getSize().width * m_percent;
    invalidateRender();
    setMoving(false);
}

void ProgressBarExp::setMoving(bool moving)
{
    if (moving)
        UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &ProgressBarExp::onUpdate);
    else
        UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &ProgressBarExp::onUpdate);
}

void ProgressBarExp::onUpdate(const SystemEvent& event)
{
    const float step = event.dt * m_speed;
    if (m_phase == Phase::EMPTYING) {
        changeRendered(m_shown, std::max(m_shown - step * kEmptyingSpeedUp, 0.0f));
    } else {
        const float target = getSize().width * (m_phase == Phase::FILLING_UP ? 1 : m_percent);
        // A target left of the fill is reached in one step: from 60 with a step of 4 and a target
        // of 30, min() gives 30.
        changeRendered(m_shown, std::min(m_shown + step, target));
        if (m_phase == Phase::GLIDING && m_shown == target)
            setMoving(false);
    }
}

void ProgressBarExp::render(Point origin, IStyle::STATE state)
{
    IWindow::render(origin, state);
    renderFill(origin, state, m_shown);

    // The turns wait until they have been drawn, so that a level gained off the screen is still seen.
    if (m_phase == Phase::FILLING_UP && m_shown >= getSize().width)
        m_phase = Phase::EMPTYING;
    else if (m_phase == Phase::EMPTYING && m_shown <= 0)
        m_phase = Phase::GLIDING;
}
