/*
 * Times a coin effect and reports single coins to its listeners.
 */
#include "game/effects/CoinEffect.h"

void CoinEffect::showOn(IWindow* host, float lifetime)
{
    attachTo(host, kInPlace);
    callAfter(lifetime, [this] {
        finish();
        dispatchEvent(ParticleEvent(ParticleEvent::PARTICLE_END));
    });
}

void CoinEffect::raiseForCoin(std::string_view id, const engine::Node& coin)
{
    // A listener may drop the last reference while the event is being raised.
    const engine::Ref self(this);
    ParticleEvent event(id);
    event.value = m_amountPerCoin;
    event.position = coin.position();
    dispatchEvent(event);
}
