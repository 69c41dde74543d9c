/*
 * Flies gems from the centre of one window to another and passes the effect's events on to the
 * caller's callbacks.
 */
#include "game/modules/tournament/1v1/GemFlight.h"

#include "game/effects/FlyCoinParticle.h"
#include "game/effects/ParticleEvent.h"
#include "ui/CoordinateUtil.h"
#include "ui/IScreen.h"
#include "ui/UiSystem.h"

void GemFlight::start(const IWindow& from, const IWindow& to, int32_t amount, std::function<void(int32_t)> onGem,
                      std::function<void()> onEnd)
{
    // A flight still under way stops reporting before a new one starts.
    cancel();
    const auto effect = FlyCoinParticle::create(
        CoordinateUtil::uiPosition2ScenePosition(from.getScreenPositionCenter()),
        CoordinateUtil::uiPosition2ScenePosition(to.getScreenPositionCenter()), amount,
        UiSystem::getInstance().getParticleScreen(), FlyCoinParticle::PARTICLE_TYPE::GEMS, true);
    // If no effect can be made, the end is reported at once, so the caller's next step still
    // happens.
    if (!effect)
        return onEnd();
    effect->registerEvent(ParticleEvent::PARTICLE_CUSTOM, this,
                          [onGem](const ParticleEvent& event) { onGem(static_cast<int32_t>(event.value)); });
    effect->registerEvent(ParticleEvent::PARTICLE_END, this, [onEnd] { onEnd(); });
    m_effect = effect.get();
}

void GemFlight::cancel()
{
    // This only silences the flight: neither callback is called any more, the end included.
    if (m_effect)
        m_effect->unregisterEvent(this);
}
