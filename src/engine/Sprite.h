#pragma once

#include "engine/Node.h"
#include "engine/Quad.h"
#include "engine/SpriteFrame.h"

#include <string_view>

namespace engine {

/// A node that shows a frame at its size in pixels, anchored at its centre. Without a frame it draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(Ref<SpriteFrame> frame = nullptr);

    /// Shows a whole image; null when it cannot be loaded.
    [[nodiscard]] static Ref<Sprite> fromFile(std::string_view path);
    /// Shows a frame of the SpriteFrameCache; null, with one log line, for an unknown name.
    [[nodiscard]] static Ref<Sprite> fromFrameName(std::string_view name);

    const Ref<SpriteFrame>& frame() const { return m_frame; }
    void setFrame(Ref<SpriteFrame> frame);

    /// Multiplies the picture.
    const Color& color() const { return m_color; }
    void setColor(const Color& color) { m_color = color; }
    /// Added after that, where the picture is not transparent; components may be negative.
    const Color& colorOffset() const { return m_colorOffset; }
    void setColorOffset(const Color& offset) { m_colorOffset = offset; }
    /// Inside a SpriteBatch the batch's blend holds.
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    /// What the sprite draws, in its own coordinates. It must have a frame.
    Quad quad() const;

    void draw() override;

private:
    Ref<SpriteFrame> m_frame;
    Color m_color;
    Color m_colorOffset = kTransparent;
    Blend m_blend = Blend::Premultiplied;
};

}  // namespace engine
