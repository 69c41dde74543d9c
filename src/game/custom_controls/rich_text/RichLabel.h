#pragma once

#include "game/custom_controls/rich_text/RichMarkup.h"
#include "ui/widgets/Label.h"

#include <span>

struct RichLabelEvent : IEvent {
    EVENT_ID(ELEMENT_CLICKED);

    explicit RichLabelEvent(const IGraphElement& clicked) : IEvent(ELEMENT_CLICKED), element(clicked) {}

    const IGraphElement& element;
};

/// A label whose text is markup (see `RichMarkup`): coloured runs, links and animated emoticons. It wraps before the
/// first character that would pass the end of the line, inside a word or not, and never shrinks its text.
class RichLabel : public Label {
public:
    /// A text that is no markup is shown as it is, in the label's colour.
    bool setText(std::string_view markup) override;
    /// For all characters but those of links.
    void setRichFontSize(int size);

    /// The size of the laid-out block.
    Size getTextSize() override;
    const RichMarkup::Elements& getElements();

protected:
    /// What it draws is laid out from the text, the font size, the size and the alignment, whose setters mark it.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<RichLabel>(); }
    void onSizeChanged() override { adjustElements(); }
    void updateText() override;
    void renderText(Point origin, IStyle::STATE state) override;
    void onTouchEnd(Point point) override;

private:
    struct LINE_INFO_tag {
        std::span<const std::unique_ptr<IGraphElement>> elements;
        Size size;
    };

    [[nodiscard]] std::vector<LINE_INFO_tag> breakLines() const;
    void adjustElements();

    RichMarkup::Elements m_elements;
    Size m_textSize;
};
