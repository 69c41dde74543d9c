#pragma once

#include "engine/SpriteBatch.h"
#include "game/effects/Effect.h"
#include "game/effects/ParticleEvent.h"

/// An amount of money split over fifteen flying sprites. It raises PARTICLE_END when its time is up, and runs to
/// that end even without a window, for its listeners count on every coin.
class CoinEffect : public Effect {
public:
    static constexpr int kCoins = 15;

    /// Rounded up, so that the coins together never fall short of the amount.
    int64_t getAmountPerCoin() const { return m_amountPerCoin; }

protected:
    explicit CoinEffect(int64_t amount) : m_amountPerCoin(amount / kCoins + 1) { addChild(m_coins); }

    void showOn(IWindow* host, float lifetime);
    /// Raises an event with a coin's amount and position.
    void raiseForCoin(std::string_view id, const engine::Node& coin);

    const engine::Ref<engine::SpriteBatch> m_coins = engine::makeRef<engine::SpriteBatch>();

private:
    void onDetached() override {}

    int64_t m_amountPerCoin;
};
