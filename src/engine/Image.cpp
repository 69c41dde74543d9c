#include "engine/Image.h"

#include <stb_image.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace engine {
namespace {

constexpr int kChannels = 4;

bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG");
}

bool isJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xff\xd8\xff");
}

uint8_t premultiplied(uint8_t channel, uint8_t alpha)
{
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

/// An opaque pixel is its own premultiplied form and a clear one is all zero: most pixels of a picture are one or the
/// other, the clear ones round the pieces of an atlas.
void premultiply(std::vector<Rgba8>& pixels)
{
    for (Rgba8& pixel : pixels) {
        if (const uint8_t alpha = pixel.a; alpha == 0)
            pixel = {};
        else if (alpha != 255)
            pixel = {premultiplied(pixel.r, alpha), premultiplied(pixel.g, alpha), premultiplied(pixel.b, alpha),
                     alpha};
    }
}

}  // namespace

Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height)) {}

std::optional<Image> Image::decode(std::string_view bytes)
{
    // The decoder knows many more formats, which have no business reading what was downloaded.
    if (!(isPng(bytes) || isJpeg(bytes)) || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, nullptr) || std::max(width, height) > kMaxSide)
        return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded)
        return std::nullopt;

    // The decoder's pixels are taken as they are, without clearing new ones first: Rgba8 is those four bytes.
    static_assert(sizeof(Rgba8) == kChannels);
    const auto* first = reinterpret_cast<const Rgba8*>(decoded.get());
    Image image;
    image.m_width = width;
    image.m_height = height;
    image.m_pixels.assign(first, first + static_cast<size_t>(width) * static_cast<size_t>(height));
    // A JPEG has no transparency: the decoder makes every pixel opaque.
    if (!isJpeg(bytes))
        premultiply(image.m_pixels);
    return image;
}

Image Image::halved() const
{
    Image half((m_width + 1) / 2, (m_height + 1) / 2);
    for (int y = 0; y < half.m_height; ++y) {
        for (int x = 0; x < half.m_width; ++x) {
            const int right = std::min(2 * x + 1, m_width - 1);
            const int below = std::min(2 * y + 1, m_height - 1);
            const auto mean = [&](uint8_t Rgba8::* channel) {
                const int sum = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel + at(2 * x, below).*channel +
                                at(right, below).*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Rgba8::r), mean(&Rgba8::g), mean(&Rgba8::b), mean(&Rgba8::a)};
        }
    }
    return half;
}

}  // namespace engine
