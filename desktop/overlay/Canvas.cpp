/*
 * Mixes colours into a pixel buffer on the CPU; fillRounded works out how much of each pixel a
 * shape covers and hands it to blend as opacity, which clips and stores.
 */
#include "desktop/overlay/Canvas.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr int kChannels = 4;

/// How far a pixel's centre lies beyond the straight part of a side, towards a corner.
float intoCorner(int pixel, int length, int radius)
{
    // With length 100 and radius 10, pixel 0 gives 9.5, pixel 9 gives 0.5 and pixel 10 gives 0.
    return std::max(0.0f, static_cast<float>(radius - std::min(pixel, length - 1 - pixel)) - 0.5f);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels)
{}

void Canvas::blend(int x, int y, Rgb color, float opacity)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    uint8_t* pixel =
        &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * kChannels];
    // Alpha is mixed like a colour channel of 255, which keeps the pixel premultiplied: white at
    // 0.5 over nothing gives 128 in all four channels.
    const uint32_t rgba = color << 8 | 0xFF;
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto over = static_cast<float>(rgba >> (24 - 8 * channel) & 0xFF);
        pixel[channel] = static_cast<uint8_t>(std::lround(over * opacity + pixel[channel] * (1 - opacity)));
    }
}

void Canvas::fillRounded(const SDL_Rect& area, int radius, Rgb color, float opacity)
{
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) {
            const float distance = std::hypot(intoCorner(x, area.w, radius), intoCorner(y, area.h, radius));
            // Fades over one pixel at the arc. With radius 10 a side pixel at distance 9.5 is
            // full, and the corner pixel at 13.4 is empty.
            const float coverage = std::clamp(static_cast<float>(radius) + 0.5f - distance, 0.0f, 1.0f);
            blend(area.x + x, area.y + y, color, coverage * opacity);
        }
    }
}

}  // namespace desktop
