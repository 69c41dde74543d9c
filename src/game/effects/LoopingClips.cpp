/*
 * Starts endless clips on a window and returns them for further styling; playGlow builds on play
 * and adds scale and additive blending.
 */
#include "game/effects/LoopingClips.h"

engine::Ref<MovieClipParticle> LoopingClips::play(const std::string& file, IWindow& host, uint32_t flags, Point offset)
{
    auto clip = MovieClipParticle::create(file);
    if (clip) {
        clip->bindToWindow(&host, flags, 0, offset);
        // The loop flag has to be true, since MovieClipParticle::play ignores the loop count
        // without it and runs the movement once.
        clip->play(0, true, MovieClipParticle::kEndless);
    }
    return clip;
}

engine::Ref<MovieClipParticle> LoopingClips::playGlow(IWindow& host, uint32_t flags, float scale)
{
    auto clip = play("movie_clips/ingame_sfx_1.xml", host, flags);
    if (clip) {
        clip->setScale(scale);
        clip->setBlendFunc(engine::Blend::Additive);
    }
    return clip;
}
