#pragma once

#include "game/effects/Celebration.h"
#include "game/effects/EffectParts.h"

/// The big win: a fountain of stars and coins under a big spinning coin in turning rays.
class BigWinParticle final : public Celebration, public InstanceCounted<BigWinParticle> {
public:
    static constexpr Point PARTICLE_OFFSET{0, -300};
    static constexpr Point BIG_COIN_OFFSET{0, 40};

    static engine::Ref<BigWinParticle> create();
    ~BigWinParticle() override;

    /// With `bigCoins` the coin leaves through the top of the screen instead of fading. Nothing without a host.
    void play(IWindow* host, float duration, bool bigCoins);

private:
    BigWinParticle();

    void close(bool bigCoins);

    engine::ParticleSystem* m_stars = nullptr;
    engine::Ref<engine::Sprite> m_light;
    engine::Ref<engine::Sprite> m_bigCoin = engine::makeRef<engine::Sprite>();
    EffectParts::Frames m_bigCoinFrames;
};
