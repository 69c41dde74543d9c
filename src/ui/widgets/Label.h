#pragma once

#include "engine/TextRenderer.h"
#include "ui/IWindow.h"

class ColorStyle;
class LabelParser;

/// One text over the background style. A text that is wider than the label shrinks to fit, unless it wraps.
class Label : public IWindow {
public:
    using Parser = LabelParser;

    static constexpr uint32_t LABEL_STATE_LEFT = 1;
    static constexpr uint32_t LABEL_STATE_CENTER = 2;  ///< Wins over RIGHT.
    static constexpr uint32_t LABEL_STATE_RIGHT = 4;
    static constexpr uint32_t LABEL_STATE_TOP = 8;
    static constexpr uint32_t LABEL_STATE_MIDDLE = 16;  ///< Wins over TOP and BOTTOM, and is set at first.
    static constexpr uint32_t LABEL_STATE_BOTTOM = 32;
    static constexpr uint32_t LABEL_STATE_WORD_WRAP = 64;
    static constexpr uint32_t LABEL_STATE_BOLD = 128;
    static constexpr uint32_t LABEL_STATE_ITALIC = 256;
    /// Has the text laid out again before it is next drawn. A new text or font size sets it; a new wrap, font style or
    /// width needs it to show on a label that has been drawn.
    static constexpr uint32_t LABEL_STATE_INVALIDATE = 512;
    static constexpr uint32_t LABEL_STATE_UNDERLINE = 1024;
    static constexpr uint32_t LABEL_STATE_DEFAULT = LABEL_STATE_LEFT | LABEL_STATE_MIDDLE;

    static constexpr float kDefaultFontSize = 12;

    Label();

    /// UTF-8, already translated. Like the other setters, it returns whether it changed anything.
    virtual bool setText(std::string_view text);
    [[nodiscard]] virtual const std::string& getText() const { return m_text; }
    virtual void setInt(int value) { setInt64(value); }
    virtual void setInt64(int64_t value);

    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return m_fontSize; }

    /// "null", like an unknown name, is white.
    bool setColorStyle(std::string_view name);
    [[nodiscard]] const ColorStyle* getColorStyle() const { return m_colorStyle; }

    virtual bool setLabelState(uint32_t bits, bool on) { return changeLabelState(bits, on); }
    [[nodiscard]] bool checkLabelState(uint32_t bits) const { return m_labelState.has(bits); }
    [[nodiscard]] uint32_t getLabelState() const { return m_labelState.value(); }
    void resetLabelState(uint32_t bits) { changeRendered(m_labelState, BitFlags(bits)); }

    /// The size of the text before any shrinking; a wrapped one is as wide as the label. It rasterises nothing.
    virtual Size getTextSize();

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Label>(); }
    void render(Point origin, IStyle::STATE state) override;
    virtual void renderBg(Point origin, IStyle::STATE state);
    virtual void renderText(Point origin, IStyle::STATE state);
    /// Lays the text out.
    virtual void updateText();
    /// Runs `updateText` if the label is invalid.
    void validateText();

    /// Where the alignment puts a block of that size, from the label's top left.
    [[nodiscard]] Point getAlignmentOffset(Size block) const;

    const ColorStyle* m_colorStyle;  ///< Never null.

private:
    [[nodiscard]] engine::TextStyle getTextStyle() const;
    bool changeLabelState(uint32_t bits, bool on);

    std::string m_text;
    float m_fontSize = kDefaultFontSize;
    BitFlags m_labelState{LABEL_STATE_DEFAULT};
    engine::TextLayout m_layout;
};
