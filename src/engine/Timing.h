#pragma once

namespace engine {

/// A wait counts as over when less than this many seconds remain. Frame times do not add up exactly, and a wait of a
/// whole number of frames should not take one more.
inline constexpr float kTimeTolerance = 1e-4f;

}  // namespace engine
