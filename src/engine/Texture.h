#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Ref.h"

#include <functional>

namespace engine {

/// A premultiplied picture on the GPU, never padded: (0, 0) is its top-left corner and (1, 1) its bottom-right one.
///
/// It is uploaded by the first draw that uses it, so making one needs no GL context, and it comes back by itself after
/// the context was lost.
class Texture final : public RefCounted {
public:
    /// Makes the pixels again after a lost context; an empty image when it cannot.
    using Source = std::function<Image()>;

    /// Without a source the texture keeps `image` in memory, and may be changed with write().
    explicit Texture(Image image, Source source = {});
    ~Texture() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    /// The texture coordinates of a rectangle in pixels.
    Rect toUv(const Rect& pixels) const;

    /// Replaces the pixels at (x, y) with `patch`, which must fit. Only for a texture without a source.
    void write(int x, int y, const Image& patch);

    /// Holds a texture that has a source at half resolution on the GPU. Its size does not change.
    void setDownSampled(bool downSampled) { m_downSampled = downSampled; }

private:
    friend class Graphics;

    void bind(int unit);
    void upload(int unit);

    Image m_image;
    Source m_source;
    int m_width;
    int m_height;
    int m_staleBegin = 0;  ///< The rows changed since the last upload.
    int m_staleEnd = 0;
    bool m_downSampled = false;
    uint32_t m_name = 0;
    uint32_t m_context = 0;  ///< The context that m_name belongs to; 0 for none.
};

}  // namespace engine
