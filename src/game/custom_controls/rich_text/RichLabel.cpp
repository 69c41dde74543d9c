/*
 * Turns markup into placed elements and draws them. updateText builds the elements from the stored
 * markup, breakLines cuts them into lines, and adjustElements aligns the lines and gives each
 * element its position. A change of size repeats only the placing, with the same elements. The
 * getters validate first, so that a pending change is laid out before they answer.
 */
#include "game/custom_controls/rich_text/RichLabel.h"

#include "base/Format.h"
#include "ui/UiSystem.h"
#include "ui/resources/ColorStyle.h"

#include <algorithm>

bool RichLabel::setText(std::string_view markup)
{
    // What is stored is markup in either case, so updateText needs no second path for plain text.
    if (RichMarkup::isWellFormed(markup))
        Label::setText(markup);
    else
        Label::setText(strformat("<Elements><font size=\"%d\" color=\"%s\">%s</font></Elements>",
                                 static_cast<int>(getFontSize()), m_colorStyle->getId(), RichMarkup::escape(markup)));
    return true;
}

void RichLabel::setRichFontSize(int size)
{
    setFontSize(static_cast<float>(size));
    validateText();
}

Size RichLabel::getTextSize()
{
    validateText();
    return m_textSize;
}

const RichMarkup::Elements& RichLabel::getElements()
{
    validateText();
    return m_elements;
}

void RichLabel::updateText()
{
    m_elements = RichMarkup::parse(Label::getText(), static_cast<int>(getFontSize()));
    adjustElements();
}

std::vector<RichLabel::LINE_INFO_tag> RichLabel::breakLines() const
{
    using Span = std::span<const std::unique_ptr<IGraphElement>>;
    const auto measure = [](Span elements) {
        Size size;
        for (const auto& element : elements)
            size = {size.width + element->getSize().width, std::max(size.height, element->getSize().height)};
        return size;
    };
    // The lines are views into m_elements and hold only until that vector changes.
    std::vector<LINE_INFO_tag> lines;
    const auto end = m_elements.end();
    auto lineStart = m_elements.begin();
    const auto closeLine = [&](auto at) {
        const Span line{std::exchange(lineStart, at), at};
        lines.push_back({line, measure(line)});
    };
    // Wrapping breaks before the first character that would pass the end, inside a word or not.
    float width = 0;
    for (auto next = m_elements.begin(); next != end; ++next) {
        const float advance = (*next)->getSize().width;
        // The element at hand opens the new line, a line break included. In a width of 100 with
        // advances of 40, the third character would reach 120, so it starts the next line at 0.
        if ((*next)->isLineBreak() || (checkLabelState(LABEL_STATE_WORD_WRAP) && width + advance > getSize().width)) {
            closeLine(next);
            width = 0;
        }
        width += advance;
    }
    // The last line has no break after it. An empty text also gets its one line here, of size
    // zero.
    closeLine(end);
    return lines;
}

void RichLabel::adjustElements()
{
    const std::vector<LINE_INFO_tag> lines = breakLines();
    m_textSize = {};
    for (const LINE_INFO_tag& line : lines)
        m_textSize = {std::max(m_textSize.width, line.size.width), m_textSize.height + line.size.height};

    // A text that is too large starts at the top left, whatever the alignment.
    float y = std::max(getAlignmentOffset(m_textSize).y, 0.0f);
    for (const LINE_INFO_tag& line : lines) {
        float x = std::max(getAlignmentOffset(line.size).x, 0.0f);
        for (const auto& element : line.elements) {
            // Centres each element in its line: a character 30 high beside an emoticon 40 high
            // sits 5 lower than the line's top.
            element->setPosition({x, y + (line.size.height - element->getSize().height) / 2});
            element->onLaidOut(*this);
            x += element->getSize().width;
        }
        y += line.size.height;
    }
}

void RichLabel::renderText(Point origin, IStyle::STATE state)
{
    // Scrolling moves only the drawing origin, so the elements need no new layout for it.
    const Point contentOrigin = origin + getPosition() - getScrollPosition();
    for (const auto& element : m_elements)
        element->render(contentOrigin, state);
}

void RichLabel::onTouchEnd(Point point)
{
    if (UiSystem::getInstance().getTouchedWindow() != this)
        return;
    const auto clicked =
        std::ranges::find_if(m_elements, [point](const auto& element) { return element->isOnMe(point); });
    // The event refers to the element itself, which lives only until updateText replaces the
    // elements.
    if (clicked != m_elements.end())
        dispatchEvent(RichLabelEvent(**clicked));
}
