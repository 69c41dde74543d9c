#pragma once

#include "ui/Panel.h"

class Label;
class Picture;

/// One letter of a puzzle card's word. It lights up when the letter has been found.
class PanelMarkLetter : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelMarkLetter>(); }
    /// Unlit and blank.
    void reset();

    void setLetter(std::string_view letter);
    [[nodiscard]] const std::string& getLetter() const;
    void setMark(bool lit);
    [[nodiscard]] bool isMarked() const;

private:
    Picture* m_PictMarkBg = nullptr;
    Picture* m_PicUnmarkBg = nullptr;
    Label* m_LblLetter = nullptr;
};
