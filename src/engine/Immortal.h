#pragma once

namespace engine {

/// Holds a singleton that is never destroyed, because the game's own static objects let go of nodes and textures
/// while the process exits, in no known order.
template <class T>
using Immortal = T* const;

}  // namespace engine
