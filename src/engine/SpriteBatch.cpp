/*
 * Gathers the quads of successive childless sprites and draws them together while their texture
 * stays the same. Drawing keeps the order of the children, so sprites with textures A, A, B, A
 * take three calls.
 */
#include "engine/SpriteBatch.h"

#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace engine {

bool SpriteBatch::loadTexture(std::string_view path, size_t capacity)
{
    m_quads.reserve(capacity);
    m_texture = TextureCache::getInstance().load(path);
    return m_texture != nullptr;
}

void SpriteBatch::drawTree()
{
    Texture* pending = nullptr;
    const auto flush = [&] {
        // Resets `pending` as it draws, so a second flush in a row, or one with nothing gathered,
        // draws nothing.
        if (pending)
            drawQuads(m_quads, *std::exchange(pending, nullptr), m_blend);
        m_quads.clear();
    };

    draw();
    for (size_t i = 0; i < children().size(); ++i) {
        Node& child = *children()[i];
        if (!child.isVisible())
            continue;
        const auto* sprite = dynamic_cast<const Sprite*>(&child);
        if (!sprite || !child.children().empty()) {
            // What was gathered lies beneath this child and has to be drawn before it.
            flush();
            child.visit();
        } else if (sprite->frame()) {
            Texture* texture = sprite->frame()->texture().get();
            if (texture != pending)
                flush();
            pending = texture;
            // The sprite is not visited, so its own transform is applied to the corners here,
            // which puts them in the batch's coordinates.
            m_quads.emplace_back(sprite->quad()).transform(sprite->toParent());
        }
    }
    flush();
}

}  // namespace engine
