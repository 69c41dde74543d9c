#pragma once

#include "game/effects/CoinEffect.h"

/// Coins that leap out of a point to both sides, bounce on the level of `to` and fade. Each raises PARTICLE_SUB_END
/// with its share and the place where it lay.
class FlopCoinParticle final : public CoinEffect, public InstanceCounted<FlopCoinParticle> {
public:
    static engine::Ref<FlopCoinParticle> create(Point from, Point to, int64_t amount, IWindow* host);

private:
    explicit FlopCoinParticle(int64_t amount) : CoinEffect(amount) {}

    void tossCoin(Point from, float floor, float side, float wait);
};
