#pragma once

#include "engine/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Premultiplied pixels in memory, the top row first.
class Image {
public:
    /// The longest side that is decoded: the largest texture that every supported device takes.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    /// A transparent image.
    Image(int width, int height);

    /// Decodes a PNG or a JPEG, told apart by content. Safe on any thread.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    Rgba8& at(int x, int y) { return m_pixels[index(x, y)]; }
    const Rgba8& at(int x, int y) const { return m_pixels[index(x, y)]; }

    /// The same picture with half the pixels each way.
    Image halved() const;

    bool operator==(const Image&) const = default;

private:
    size_t index(int x, int y) const
    {
        return static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba8> m_pixels;
};

}  // namespace engine
