/*
 * Fills a page from left to right in rows, each as high as its tallest picture.
 */
#include "engine/GlyphAtlas.h"

#include <algorithm>

namespace engine {

Ref<SpriteFrame> GlyphAtlas::add(const Image& picture)
{
    if (picture.empty() || std::max(picture.width(), picture.height()) > kPageSide)
        return nullptr;

    if (m_x + picture.width() > kPageSide) {
        m_x = 0;
        // The next row starts below the tallest picture of this one, and its own height starts
        // again at 0.
        m_y += std::exchange(m_rowHeight, 0);
    }
    // Space left on the old page is not returned to. The page itself is released once no frame
    // refers to it.
    if (!m_page || m_y + picture.height() > kPageSide) {
        m_page = makeRef<Texture>(Image(kPageSide, kPageSide));
        m_x = m_y = m_rowHeight = 0;
    }

    m_page->write(m_x, m_y, picture);
    const Rect place{static_cast<float>(m_x), static_cast<float>(m_y), static_cast<float>(picture.width()),
                     static_cast<float>(picture.height())};
    m_x += picture.width();
    m_rowHeight = std::max(m_rowHeight, picture.height());
    return makeRef<SpriteFrame>(m_page, place);
}

}  // namespace engine
