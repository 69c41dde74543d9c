/*
 * Creates, plays and removes clips through a counted reference, testing for null here so that
 * callers need not.
 */
#include "game/modules/slot/in_game/SlotClips.h"

#include "base/Format.h"

namespace SlotClips {

Clip create(std::string_view name, IWindow* host, uint32_t flags, Point offset)
{
    Clip clip = MovieClipParticle::create(strformat("movie_clips_slot/%s.xml", name));
    if (clip) {
        // Additive blending only brightens what is beneath; black parts of a clip add nothing.
        clip->setBlendFunc(engine::Blend::Additive);
        clip->bindToWindow(host, flags, 0, offset);
    }
    return clip;
}

Clip loop(std::string_view name, IWindow* host, uint32_t flags)
{
    Clip clip = create(name, host, flags);
    if (clip)
        clip->play(0, true, MovieClipParticle::kEndless);
    return clip;
}

void playOnce(const Clip& clip, int movement)
{
    if (clip)
        clip->play(movement);
}

void drop(Clip& clip)
{
    // Has to come before the reference is cleared, as the clip can't be reached through it
    // afterwards.
    if (clip)
        clip->bindToWindow(nullptr);
    clip = nullptr;
}

}  // namespace SlotClips
