#include "engine/Image.h"

#include <stb_image.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <span>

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

// A pixel is taken as one word, red in its lowest byte and alpha in its highest.
static_assert(std::endian::native == std::endian::little, "a pixel's word holds alpha in its highest byte");

/// The pixel with each colour times its alpha to the nearest step, opaque and clear ones too. For every product x of
/// two bytes, x / 255 to the nearest step is (y + y / 256) / 256 with y = x + 128. Red and blue are multiplied at once,
/// 16 bits apart: neither can carry into the other, since 255 * 255 + 128 + 254 < 65,536.
uint32_t premultiplied(uint32_t pixel)
{
    const uint32_t alpha = pixel >> 24;
    uint32_t redBlue = (pixel & 0x00ff00ff) * alpha + 0x00800080;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
    uint32_t green = ((pixel >> 8) & 0xff) * alpha + 0x80;
    green = (green + (green >> 8)) & 0xff00;
    return (pixel & 0xff000000) | redBlue | green;
}

/// Without a branch, so that the compiler works out several pixels at once.
void premultiplyEach(std::span<Rgba8> pixels)
{
    for (Rgba8& pixel : pixels)
        pixel = std::bit_cast<Rgba8>(premultiplied(std::bit_cast<uint32_t>(pixel)));
}

/// Pixels looked at together: 64 bytes, four steps of a 128-bit vector unit.
constexpr size_t kRun = 16;

/// Pixels are looked at in runs: most runs of a picture are opaque throughout, which is its own premultiplied form, or
/// clear throughout, which is all zero; the clear ones lie round the pieces of an atlas. Only the other runs are worked
/// out, each pixel of them.
void premultiply(std::span<Rgba8> pixels)
{
    constexpr uint64_t kAlphas = 0xff000000'ff000000;
    for (; pixels.size() >= kRun; pixels = pixels.subspan(kRun)) {
        // Two pixels at a time, in half the steps of one at a time: the compiler makes no vector steps of this loop.
        uint64_t all = ~uint64_t{0};
        uint64_t any = 0;
        for (size_t i = 0; i < kRun; i += 2) {
            uint64_t two = 0;
            std::memcpy(&two, &pixels[i], sizeof two);
            all &= two;
            any |= two;
        }
        if ((all & kAlphas) == kAlphas)
            continue;
        if ((any & kAlphas) == 0)
            std::ranges::fill(pixels.first(kRun), Rgba8{});
        else
            premultiplyEach(pixels.first(kRun));
    }
    premultiplyEach(pixels);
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
