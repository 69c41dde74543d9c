/*
 * Tosses fifteen coins from one point, alternately right and left. Each waits unseen, flies to its
 * landing, makes one small hop outwards, rests and fades, and then reports its share through
 * raiseForCoin. The base class ends the whole effect by its own timer.
 */
#include "game/effects/FlopCoinParticle.h"

#include "base/Random.h"
#include "game/effects/EffectParts.h"

using namespace engine;

Ref<FlopCoinParticle> FlopCoinParticle::create(Point from, Point to, int64_t amount, IWindow* host)
{
    // Has to outlast the slowest coin. From a height of 100 the first arc takes at most 750 / 800
    // = 0.94 s; with 0.8 s of waiting and 1.45 s for hop, rest and fade, that makes about 3.2 s.
    constexpr float kLifetime = 8;
    auto effect = Ref<FlopCoinParticle>::adopt(new FlopCoinParticle(amount));
    for (int i = 0; i < kCoins; ++i) {
        const float wait = static_cast<float>(i) * 0.05f + Random::shared().uniform(0, 0.1f);
        effect->tossCoin(from, to.y, i % 2 == 0 ? 1 : -1, wait);
    }
    effect->showOn(host, kLifetime);
    return effect;
}

void FlopCoinParticle::tossCoin(Point from, float floor, float side, float wait)
{
    using namespace actions;
    constexpr float kHopTime = 0.65f;
    Random& random = Random::shared();
    const auto coin = makeRef<Sprite>();
    coin->setPosition(from);
    coin->setVisible(false);
    m_coins->addChild(coin);
    EffectParts::spin(*coin, EffectParts::randomSpin(EffectParts::kSmallCoins), random.uniform(0.03f, 0.05f));

    const float drift = side * random.uniform(0, 120);
    const Point peak = from + Point{drift, 350 + random.uniform(150, 300)};
    // A drift of 100 from x = 640 lands at 890 and comes to rest at 930.
    const Point landing{from.x + 2.5f * drift, floor + random.uniform(17.5f, 35)};
    const Point hopPeak{landing.x + 20 * side, floor + peak.y / 5};
    const Point rest{landing.x + 40 * side, floor};
    coin->run(
        sequence(delay(wait), show(),
                 parallel(bezierTo(peak.y / 800, from, peak, landing), rotateBy(kHopTime, random.uniform(0, 19.5f))),
                 bezierTo(kHopTime, landing, hopPeak, rest), delay(0.3f), fadeOut(0.5f),
                 call([this](Node& faded) { raiseForCoin(ParticleEvent::PARTICLE_SUB_END, faded); })));
}
