#pragma once

// Whether this build tells a `UiRenderer::Watcher` what its frames draw. Only the library's own sources are compiled
// knowing it, so that no header reads differently in two builds. Release builds, which are what ships, leave it out,
// and their frames pay nothing for it.
#ifndef LOTTAROO_WATCH_FRAMES
#error "for the UI library's own sources only"
#endif

inline constexpr bool kWatchingFrames = LOTTAROO_WATCH_FRAMES != 0;
