#pragma once

#include "engine/BitmapTextNode.h"
#include "game/effects/Effect.h"

/// A big number that counts up and grows, releasing the coins that HandlerRole holds back from display as it goes.
/// It counts on when its window drops it, so that the top bar still reaches the balance.
class NumIncreasingParticle final : public Effect, public InstanceCounted<NumIncreasingParticle> {
public:
    static constexpr float SCALE_BEGIN = 1;
    static constexpr float SCALE_END = 1.5f;

    /// `offset` is from the middle of the screen.
    static engine::Ref<NumIncreasingParticle> create(IWindow* host, int64_t from, int64_t to, float countTime,
                                                     float lifetime, Point offset);

    int64_t getShownValue() const { return m_shown; }

    void update(float dt) override;

private:
    NumIncreasingParticle(int64_t from, int64_t to, float countTime);

    void onDetached() override {}
    void showValue(int64_t value);

    engine::Ref<engine::BitmapTextNode> m_label;  ///< Null when the font is missing.
    int64_t m_from;
    int64_t m_to;
    int64_t m_shown = 0;
    float m_countTime;
    float m_elapsed = 0;
};
