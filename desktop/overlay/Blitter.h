#pragma once

#include "desktop/overlay/Canvas.h"

namespace desktop {

/// Draws canvases with the GL context that was current when it was made. Its GL objects go with that context.
class Blitter {
public:
    Blitter();

    /// Stretches the canvas over these pixels of the surface, counted from its bottom-left corner.
    void draw(const Canvas& canvas, const SDL_Rect& area) const;
};

}  // namespace desktop
