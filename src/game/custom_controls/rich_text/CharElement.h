/*
 * Holds one drawable character of a rich label, and a variant that also knows its link. The base
 * keeps the glyph, the colour and the line break test. The variant adds a hit test over its own
 * rectangle, so it answers to a touch only at the place that the label last gave it.
 */
#pragma once

#include "game/custom_controls/rich_text/FontMgr.h"
#include "game/custom_controls/rich_text/IGraphElement.h"

#include <string>

class ColorStyle;

/// A character of a coloured run.
class CharElement : public IGraphElement {
public:
    CharElement(char32_t code, int fontSize, const ColorStyle& color);

    [[nodiscard]] char32_t getCode() const { return m_code; }
    [[nodiscard]] bool isLineBreak() const override { return m_code == U'\n'; }
    void render(Point origin, IStyle::STATE state) const override;

private:
    char32_t m_code;
    // Not owned, so the style has to outlive the element.
    const ColorStyle& m_color;
    FontMgr::CharInfo m_glyph;
};

/// A character of a link. It can be clicked.
class LinkElement final : public CharElement {
public:
    struct Link {
        std::string id;
        std::string tagName;
        std::string text;
    };

    LinkElement(char32_t code, int fontSize, const ColorStyle& color, std::shared_ptr<const Link> link)
        : CharElement(code, fontSize, color), m_link(std::move(link))
    {}

    [[nodiscard]] const Link& getLink() const { return *m_link; }
    [[nodiscard]] bool isOnMe(Point point) const override { return makeRect(m_position, m_size).contains(point); }

private:
    std::shared_ptr<const Link> m_link;
};
