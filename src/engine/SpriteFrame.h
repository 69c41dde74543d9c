#pragma once

#include "engine/Texture.h"

namespace engine {

/// A rectangle of a texture, in pixels from its top-left corner. It keeps the texture alive.
class SpriteFrame final : public RefCounted {
public:
    SpriteFrame(Ref<Texture> texture, const Rect& rect) : m_texture(std::move(texture)), m_rect(rect) {}

    const Ref<Texture>& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    Rect uv() const { return m_texture->toUv(m_rect); }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
};

}  // namespace engine
