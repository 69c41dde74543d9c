/*
 * Makes sprites from an image file or a named frame, and turns the current frame into one textured
 * quad. setFrame() keeps the node's size equal to the frame's rectangle, and quad() builds on that
 * size. draw() submits the quad by itself, while a batch can call quad() and collect the result.
 */
#include "engine/Sprite.h"

#include "base/MissingContent.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::Sprite(Ref<SpriteFrame> frame)
{
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

Ref<Sprite> Sprite::fromFile(std::string_view path)
{
    const Ref<Texture> texture = TextureCache::getInstance().load(path);
    if (!texture)
        return nullptr;
    const auto [width, height] = texture->size();
    // The frame spans the whole texture and holds a reference to it, so the local one may go.
    return makeRef<Sprite>(makeRef<SpriteFrame>(texture, Rect{0, 0, width, height}));
}

Ref<Sprite> Sprite::fromFrameName(std::string_view name)
{
    Ref<SpriteFrame> frame = SpriteFrameCache::getInstance().find(name);
    if (!frame) {
        MissingContent::report("sprite frame", name);
        return nullptr;
    }
    return makeRef<Sprite>(std::move(frame));
}

void Sprite::setFrame(Ref<SpriteFrame> frame)
{
    m_frame = std::move(frame);
    // Read from m_frame, as `frame` has been moved from. Without a frame the size falls back to an
    // empty one.
    setSize(m_frame ? m_frame->rect().size() : Size{});
}

Quad Sprite::quad() const
{
    // The node's alpha scales just the tint's fourth component; the colour offset is passed on
    // unscaled.
    return Quad::make({0, 0, size().width, size().height}, m_frame->uv(), m_color * Color{1, 1, 1, alpha()},
                      m_colorOffset);
}

void Sprite::draw()
{
    if (!m_frame)
        return;
    const Quad own = quad();
    drawQuads({&own, 1}, *m_frame->texture(), m_blend);
}

}  // namespace engine
