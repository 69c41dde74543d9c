/*
 * Plays the super win on a mask panel. init builds the stars, coin fires and title once; play then
 * opens the effect and sets timers for the mask, the title's exit and the close.
 */
#include "game/effects/SuperBigWinParticle.h"

engine::Ref<SuperBigWinParticle> SuperBigWinParticle::create()
{
    auto effect = engine::Ref<SuperBigWinParticle>::adopt(new SuperBigWinParticle);
    timed("tick: super big win create duration %lf", [&] { effect->init(); });
    return effect;
}

void SuperBigWinParticle::init()
{
    timed("tick: super win star left psq creation duration %lf",
          [this] { addStars("particles_slot/superwin_star_left.plist", PARTICLE_OFFSET_LEFT); });
    timed("tick: super win star right psq cration duration %lf",
          [this] { addStars("particles_slot/superwin_star_right.plist", PARTICLE_OFFSET_RIGHT); });
    timed("tick: super win coin fire creation duration %lf", [this] {
        addCoinFires("particles_slot/superwin_coinfire_left.plist", PARTICLE_OFFSET_LEFT);
        addCoinFires("particles_slot/superwin_coinfir_right.plist", PARTICLE_OFFSET_RIGHT);
    });
    m_title = addClip("movie_clips_slot/superbigwin.xml", kTitleOffset);
}

void SuperBigWinParticle::play(PanelMaskParticle* mask, float duration, bool keepMask)
{
    constexpr float kTitleExitTime = 0.3f;
    if (!mask)
        return;
    // Nothing has been started before the null check above, so a call without a mask has no
    // effect.
    openOn(mask, 0);
    playClip(m_title, 0, 1);
    callAfter(kMainShowDelay, [this] { setMaskVisible(true); });
    // The exit movement starts 0.3 s before the close: at 2.7 s for a duration of 3.
    callAfter(duration - kTitleExitTime, [this] { playClip(m_title, 2, 1); });
    callAfter(duration, [this, keepMask] { close(keepMask); });
}

void SuperBigWinParticle::close(bool keepMask)
{
    // Timers still pending would otherwise play the title or raise the mask after the close.
    cancelTimers();
    // With keepMask the mask and fountains stay as they are for whatever follows; the wind-down
    // happens either way.
    if (!keepMask) {
        setMaskVisible(false);
        fadeFountains(0.2f);
    }
    windDown();
}
