#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/TextRenderer.h"

#include <string>

namespace engine {

/// A node that shows a text in an outline font, anchored at its centre.
class TextNode : public Node {
public:
    TextNode(std::string_view text, TextStyle style);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    void setColor(const Color& color) { m_color = color; }

    void draw() override;

private:
    std::string m_text;
    TextStyle m_style;
    TextLayout m_layout;
    Color m_color;
};

}  // namespace engine
