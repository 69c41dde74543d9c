#pragma once

#include "game/effects/CoinEffect.h"

/// Coins or gems that fly into the top bar. Each that arrives releases its share of the money that HandlerRole holds
/// back from display; a `custom` flight raises PARTICLE_CUSTOM with that share instead.
class FlyCoinParticle final : public CoinEffect {
public:
    enum class PARTICLE_TYPE { COINS, GEMS };

    static inline int m_TotalInstCoins = 0;
    static inline int m_TotalInstGems = 0;

    /// Null when the pictures cannot be loaded.
    static engine::Ref<FlyCoinParticle> create(Point from, Point to, int64_t amount, IWindow* host,
                                               PARTICLE_TYPE type = PARTICLE_TYPE::COINS, bool custom = false);
    ~FlyCoinParticle() override;

private:
    FlyCoinParticle(int64_t amount, PARTICLE_TYPE type, bool custom);

    void launchCoin(Point from, Point to, float delay);
    void onCoinArrived(const engine::Node& coin);

    bool m_gems;
    bool m_custom;
};
