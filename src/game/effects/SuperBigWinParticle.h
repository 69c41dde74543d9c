#pragma once

#include "game/effects/Celebration.h"

/// The super win: coin columns at both edges, and a title that enters and leaves.
class SuperBigWinParticle final : public EdgeCelebration, public InstanceCounted<SuperBigWinParticle> {
public:
    static engine::Ref<SuperBigWinParticle> create();

    /// `keepMask` leaves the mask up and the coins falling, for a mega win to follow. Nothing without a mask panel.
    void play(PanelMaskParticle* mask, float duration, bool keepMask);

private:
    SuperBigWinParticle() = default;

    void init();
    void close(bool keepMask);

    MovieClipParticle* m_title = nullptr;
};
