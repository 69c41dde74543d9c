#pragma once

#include "game/effects/MovieClipParticle.h"

#include <string_view>

/// The slot machines' clips, by their names in "movie_clips_slot". They are all light, and add to what lies beneath.
/// Each function gives null, or does nothing, for a clip that is missing.
namespace SlotClips {

using Clip = engine::Ref<MovieClipParticle>;

/// Bound to `host`, if there is one, and not yet playing.
Clip create(std::string_view name, IWindow* host = nullptr, uint32_t flags = Effect::kCentred, Point offset = {});
/// Bound to `host` and playing without end.
Clip loop(std::string_view name, IWindow* host, uint32_t flags = Effect::kCentred);
void playOnce(const Clip& clip, int movement = 0);
/// Takes the clip off its window and forgets it.
void drop(Clip& clip);

}  // namespace SlotClips
