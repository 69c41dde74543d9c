#pragma once

#include "engine/BitmapTextNode.h"
#include "ui/widgets/Label.h"

/// A label in a bitmap font. It keeps the font's own size and colours; of a tint it takes only the alpha.
class LabelBMFont : public Label {
public:
    /// `name` is the path of a ".fnt" file. Returns whether it changed.
    bool setFontName(std::string_view name);
    const std::string& getFontName() const { return m_fontName; }

    Size getTextSize() override;

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<LabelBMFont>(); }
    void updateText() override;
    void renderText(Point origin, IStyle::STATE state) override;

private:
    std::string m_fontName = "fonts/myriad_pro_30.fnt";
    /// The node of its content, which what the label keeps draws in its place as it is then. Null when the font is
    /// missing.
    engine::Ref<engine::BitmapTextNode> m_node;
};
