/*
 * Keeps a GL texture in step with pixels held in memory or made on demand. Nothing reaches GL
 * before bind(), which uploads the whole image if the context has changed, and otherwise sends
 * just the rows that write() has marked stale. A texture with a source drops its pixels after the
 * upload and asks for them again after a loss; one without keeps them for good.
 */
#include "engine/Texture.h"

#include "base/LiveCount.h"
#include "engine/Graphics.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

Texture::Texture(Image image, Source source)
    : m_image(std::move(image)), m_source(std::move(source)), m_width(m_image.width()), m_height(m_image.height())
{
    ++liveCount<Texture>;
}

Texture::~Texture()
{
    --liveCount<Texture>;
    Graphics& graphics = Graphics::getInstance();
    // A name from a lost context may by now belong to another texture, so it is not deleted.
    if (m_context == graphics.m_context)
        graphics.deleteTexture(m_name);
}

Rect Texture::toUv(const Rect& pixels) const
{
    const auto [width, height] = size();
    // Pixels become fractions of the size: x 64 in a texture 256 wide gives 0.25.
    return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

void Texture::write(int x, int y, const Image& patch)
{
    // The patch must lie wholly inside the image, and the pixels must still be held, which rules
    // out a texture with a source once it is uploaded.
    for (int row = 0; row < patch.height(); ++row)
        std::copy_n(&patch.at(0, row), patch.width(), &m_image.at(x, y + row));

    // One range covers all pending writes: rows 10 to 14 and then 30 to 35 make 10 to 35 stale. An
    // empty range must not take part in the minimum, as its begin of 0 would win.
    m_staleBegin = m_staleBegin < m_staleEnd ? std::min(m_staleBegin, y) : y;
    m_staleEnd = std::max(m_staleEnd, y + patch.height());
}

void Texture::bind(int unit)
{
    Graphics& graphics = Graphics::getInstance();
    if (m_context != graphics.m_context) {
        upload(unit);
    } else {
        graphics.bindTexture(unit, m_name);
        if (m_staleBegin < m_staleEnd) {
            // ES 2.0 has no row stride for uploads, so full rows are sent even for a narrow patch.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleBegin, m_width, m_staleEnd - m_staleBegin, GL_RGBA,
                            GL_UNSIGNED_BYTE, &m_image.at(0, m_staleBegin));
        }
    }
    // A full upload carries the pending writes as well, so the range is cleared on both paths.
    m_staleBegin = m_staleEnd = 0;
}

void Texture::upload(int unit)
{
    if (m_source && m_image.empty())
        m_image = m_source();
    // The source gives the full picture each time, so it is halved again at each upload. m_width
    // and m_height stay as they were.
    if (m_source && m_downSampled)
        m_image = m_image.halved();
    // GL would draw a texture without pixels as opaque black.
    if (m_image.empty())
        m_image = Image(1, 1);

    Graphics& graphics = Graphics::getInstance();
    m_context = graphics.m_context;
    glGenTextures(1, &m_name);
    graphics.bindTexture(unit, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2.0 requires clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The size comes from m_image, which may have been halved or replaced by the single pixel
    // above.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_image.width(), m_image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 &m_image.at(0, 0));

    if (m_source)
        m_image = {};
}

}  // namespace engine
