#pragma once

#include "game/effects/Celebration.h"

/// The mega win: coin columns at both edges, and a title in two layers of light.
class MegaBigWinParticle final : public EdgeCelebration, public InstanceCounted<MegaBigWinParticle> {
public:
    static engine::Ref<MegaBigWinParticle> create();

    /// Shows the mask for `duration` seconds. Nothing without a mask panel.
    void play(PanelMaskParticle* mask, float duration);

private:
    MegaBigWinParticle() = default;

    void init();
    void startMainShow();

    MovieClipParticle* m_sparkles = nullptr;
    MovieClipParticle* m_rays = nullptr;
    MovieClipParticle* m_title = nullptr;
};
