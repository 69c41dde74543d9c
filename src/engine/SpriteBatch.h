#pragma once

#include "engine/Node.h"
#include "engine/Quad.h"
#include "engine/Texture.h"

#include <string_view>

namespace engine {

/// Draws its child sprites, however many, with one blend and in one call for as long as they share a texture. Any other
/// child, or a sprite with children of its own, is drawn as usual in its turn.
class SpriteBatch : public Node {
public:
    /// Loads and holds the image that the sprites will show, and makes room for `capacity` of them. False when the
    /// image cannot be loaded.
    [[nodiscard]] bool loadTexture(std::string_view path, size_t capacity = 0);
    const Ref<Texture>& texture() const { return m_texture; }

    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void drawTree() override;

private:
    Ref<Texture> m_texture;
    Blend m_blend = Blend::Premultiplied;
    std::vector<Quad> m_quads;
};

}  // namespace engine
