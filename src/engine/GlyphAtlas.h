#pragma once

#include "engine/SpriteFrame.h"

namespace engine {

/// Packs small pictures in rows on shared textures. A picture is never moved or dropped; when a page is full another is
/// begun, and the old one lives for as long as its frames do.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;

    /// Null for a picture that is empty or larger than a page.
    Ref<SpriteFrame> add(const Image& picture);

private:
    Ref<Texture> m_page;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

}  // namespace engine
