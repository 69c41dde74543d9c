#pragma once

#include "engine/BitmapFont.h"
#include "engine/Node.h"
#include "engine/Quad.h"
#include "engine/TextStyle.h"

#include <string>

namespace engine {

/// A node that shows a text in a bitmap font, in one draw, anchored at its centre. It is as wide as its longest line,
/// and the other lines are aligned with that one.
class BitmapTextNode : public Node {
public:
    /// Lines wrap at `lineWidth` when it is above 0. Null when the font cannot be loaded.
    [[nodiscard]] static Ref<BitmapTextNode> create(std::string_view text, std::string_view fontPath,
                                                    float lineWidth = 0, TextAlign align = TextAlign::Left);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

    void draw() override;

private:
    BitmapTextNode(Ref<BitmapFont> font, float lineWidth, TextAlign align);

    Ref<BitmapFont> m_font;
    float m_lineWidth;
    TextAlign m_align;
    std::string m_text;
    std::vector<Quad> m_quads;
};

}  // namespace engine
