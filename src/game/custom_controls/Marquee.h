#pragma once

#include "game/custom_controls/ClipPanel.h"

#include <string>
#include <vector>

class MarqueeLabel;

/// A window onto one long line of text, which it lays out as a row of copies of its child "m_TemplateLabel".
///
/// With `update` false a setter's change shows at the next `updateUi`.
class Marquee : public ClipPanel {
public:
    bool postAttachedFromXml() override;

    void setText(const std::string& text, bool update);
    [[nodiscard]] const std::string& getText() const { return m_text; }
    /// How far the text has moved to the left.
    void setTextScrollPosX(float x, bool update);
    [[nodiscard]] float getTextScrollPosX() const { return m_scrollX; }
    /// A label ends at the first break after `minLength` code points, and at `maxLength` at the latest.
    void setSpliInfo(size_t minLength, size_t maxLength, std::u32string breakChars, bool update);

    void updateUi();

    [[nodiscard]] float getTextLength() const { return m_textSize.width; }
    [[nodiscard]] Size getTextSize() const { return m_textSize; }

protected:
    /// It draws as a clip panel does: it lays out and moves its labels through their setters.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Marquee>(); }

private:
    struct SplitInfo {
        size_t minLength = 30;
        size_t maxLength = 50;
        std::u32string breakChars = U" ,.\u3000";
    };

    void fillLabels();

    LayoutXml m_labelXml;
    Point m_textStart;
    std::vector<MarqueeLabel*> m_labels;
    std::string m_text;
    SplitInfo m_split;
    Size m_textSize;
    float m_scrollX = 0;
    bool m_labelsStale = false;
};
