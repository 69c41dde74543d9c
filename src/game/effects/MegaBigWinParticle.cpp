/*
 * Runs the mega win from a mask panel: the title plays its first movement once, then after
 * kMainShowDelay the main show loops the title's second movement with the sparkles and rays behind
 * the scenes of one timer. When the duration is over, mask and clips are hidden and the effect
 * winds down. Stars and coin fires are set up as left and right pairs in init.
 */
#include "game/effects/MegaBigWinParticle.h"

#include "game/effects/MovieClipParticle.h"

engine::Ref<MegaBigWinParticle> MegaBigWinParticle::create()
{
    auto effect = engine::Ref<MegaBigWinParticle>::adopt(new MegaBigWinParticle);
    timed("tick: megabigwin creation duration %lf", [&] { effect->init(); });
    return effect;
}

void MegaBigWinParticle::init()
{
    addStars("particles_slot/megawin_star_left.plist", PARTICLE_OFFSET_LEFT);
    addStars("particles_slot/megawin_star_right.plist", PARTICLE_OFFSET_RIGHT);
    addCoinFires("particles_slot/megawin_coinfire_left.plist", PARTICLE_OFFSET_LEFT);
    addCoinFires("particles_slot/megawin_coinfire_right.plist", PARTICLE_OFFSET_RIGHT);
    m_sparkles = addClip("movie_clips_slot/magebigwin_1.xml");
    m_rays = addClip("movie_clips_slot/magebigwin_2.xml");
    m_title = addClip("movie_clips_slot/magebigwin_3.xml", kTitleOffset);
    // addClip can give null, so a clip is styled only if it was made.
    if (m_sparkles)
        m_sparkles->setBlendFunc(engine::Blend::Additive);
    if (m_rays) {
        m_rays->setBlendFunc(engine::Blend::Additive);
        m_rays->setScale(2);
    }
}

void MegaBigWinParticle::play(PanelMaskParticle* mask, float duration)
{
    if (!mask)
        return;
    openOn(mask, 1);
    setMaskVisible(true);
    playClip(m_title, 0, 1);
    callAfter(kMainShowDelay, [this] { startMainShow(); });
    callAfter(duration, [this] {
        // With a duration shorter than kMainShowDelay the main show would still be pending here,
        // and would bring back the mask and clips if it ran after they were hidden.
        cancelTimers();
        setMaskVisible(false);
        hideClips();
        windDown();
    });
}

void MegaBigWinParticle::startMainShow()
{
    setMaskVisible(true);
    playClip(m_title, 1, MovieClipParticle::kEndless);
    playClip(m_sparkles, 0, MovieClipParticle::kEndless);
    playClip(m_rays, 0, MovieClipParticle::kEndless);
}
