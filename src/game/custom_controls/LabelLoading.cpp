/*
 * Animates a waiting message by adding dots on a timer. `startAutoLoading` resets the state and
 * lets the frame event drive `update`; an owner may call `reset` and `update` itself instead.
 */
#include "game/custom_controls/LabelLoading.h"

#include "ui/UiEvents.h"
#include "ui/UiSystem.h"

namespace {

constexpr float kSecondsPerDot = 0.5f;
constexpr size_t kMaxDots = 3;

}  // namespace

void LabelLoading::startAutoLoading()
{
    reset();
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &LabelLoading::onUpdate);
}

void LabelLoading::endAutoLoading()
{
    setText(m_defaultMsg);
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this);
}

void LabelLoading::reset()
{
    m_sinceLastDot = 0;
    m_dots = 0;
    m_message = m_defaultMsg;
    setText(m_message);
}

void LabelLoading::update(const std::string& message, float dt)
{
    m_sinceLastDot += dt;
    // The remainder carries over: 0.4 s and a dt of 0.2 add a dot and leave 0.1. A long frame
    // still moves one step only.
    if (m_sinceLastDot > kSecondsPerDot) {
        m_sinceLastDot -= kSecondsPerDot;
        // The count runs 0, 1, 2, 3 and back to 0.
        m_dots = (m_dots + 1) % (kMaxDots + 1);
    }
    setText(message + std::string(m_dots, '.'));
}

void LabelLoading::onUpdate(SystemEvent& event)
{
    update(m_message, event.dt);
}
