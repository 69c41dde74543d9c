#pragma once

#include "game/effects/Effect.h"

/// A frame that snaps onto a bonus symbol, and the flash and sparks that follow.
class BonusIconParticle final : public Effect, public InstanceCounted<BonusIconParticle> {
public:
    static engine::Ref<BonusIconParticle> create(IWindow* host, uint32_t tag, uint32_t layerFlags);

    void showFrame(bool show) { m_frame->setVisible(show); }

private:
    BonusIconParticle() = default;

    void snapFrame();
    void burst();
    void shine();

    engine::Ref<engine::Node> m_frame;
};
