/*
 * Reads a rich edit box from a layout: the label's properties first, then the limit of its
 * content.
 */
#pragma once

#include "game/custom_controls/rich_text/RichEditBox.h"
#include "ui/layout/WidgetParsers.h"

/// Reads a label's properties, and the limit "max_chars".
class RichEditBoxParser : public LabelParser {
public:
    using LabelParser::LabelParser;

    bool parseWindow(const TiXmlElement& element, IWindow& window) const override
    {
        constexpr int kDefaultLimit = 80;
        auto* box = dynamic_cast<RichEditBox*>(&window);
        // A window of another type is refused before the label's parser touches it.
        if (!box || !LabelParser::parseWindow(element, window))
            return false;
        box->setTextLimitNum(static_cast<size_t>(getXmlItemInt(element, "max_chars", kDefaultLimit)));
        return true;
    }
};
