#include "game/custom_controls/rich_text/RichLabel.h"

#include "base/Format.h"
#include "ui/UiSystem.h"
#include "ui/resources/ColorStyle.h"

#include <algorithm>

bool RichLabel::setText(std::string_view markup)
{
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
    std::vector<LINE_INFO_tag> lines;
    auto lineStart = m_elements.begin();
    Size line;
    for (auto next = m_elements.begin(); next != m_elements.end(); ++next) {
        const Size size = (*next)->getSize();
        const bool overflows = checkLabelState(LABEL_STATE_WORD_WRAP) && line.width + size.width > getSize().width;
        if (overflows || (*next)->isLineBreak())
            lines.push_back({{std::exchange(lineStart, next), next}, std::exchange(line, {})});
        line = {line.width + size.width, std::max(line.height, size.height)};
    }
    lines.push_back({{lineStart, m_elements.end()}, line});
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
            element->setPosition({x, y + (line.size.height - element->getSize().height) / 2});
            element->onLaidOut(*this);
            x += element->getSize().width;
        }
        y += line.size.height;
    }
}

void RichLabel::renderText(Point origin, IStyle::STATE state)
{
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
    if (clicked != m_elements.end())
        dispatchEvent(RichLabelEvent(**clicked));
}
