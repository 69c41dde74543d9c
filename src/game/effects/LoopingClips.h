#pragma once

#include "game/effects/MovieClipParticle.h"

/// Clips that play on a window until it drops them, as `removeAllNodes` does. Null when the file is missing.
namespace LoopingClips {

engine::Ref<MovieClipParticle> play(const std::string& file, IWindow& host, uint32_t flags, Point offset = {});

/// The light that calls attention to a button.
engine::Ref<MovieClipParticle> playGlow(IWindow& host, uint32_t flags, float scale = 0.8f);

}  // namespace LoopingClips
