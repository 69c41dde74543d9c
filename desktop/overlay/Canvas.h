#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace desktop {

/// A colour as 0xRRGGBB.
using Rgb = uint32_t;

/// A transparent picture that the host paints by hand: premultiplied RGBA, the top row first.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const uint8_t* pixels() const { return m_pixels.data(); }

    /// Lays the colour over a pixel; one outside the picture is ignored.
    void blend(int x, int y, Rgb color, float opacity);
    void fillRounded(const SDL_Rect& area, int radius, Rgb color, float opacity = 1);

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
};

}  // namespace desktop
