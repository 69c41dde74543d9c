#include "game/effects/CutSceneParticle.h"

engine::Ref<CutSceneParticle> CutSceneParticle::create(IWindow* host, std::string_view movement)
{
    auto cut = engine::Ref<CutSceneParticle>::adopt(new CutSceneParticle);
    if (!host)
        return cut;
    if (!cut->initMovieClip("movie_clips/0_minigame_1.xml", 3))
        return nullptr;
    cut->bindToWindow(host);
    cut->play(movement);
    cut->setScale(1.33f);
    return cut;
}

void CutSceneParticle::update(float dt)
{
    // The frames in which the next scene loads are long; they must not eat the opening of the curtain.
    m_elapsed += dt;
    if (m_elapsed > kCoveredTime && m_framesToHold > 0)
        --m_framesToHold;
    else
        MovieClipParticle::update(dt);
}
