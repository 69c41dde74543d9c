#pragma once

#include "ui/widgets/Label.h"

/// A centred label that shifts while it is pressed and raises BUTTON_CLICKED when the finger is lifted on it.
class Button : public Label {
public:
    static constexpr std::string_view kDefaultStyle = "bs_btn_default";

    Button();

    void setPressOffset(float x, float y) { changeRendered(m_pressOffset, Point{x, y}); }

    /// Bits that mean nothing to the button; scripts keep their own state in them.
    bool setButtonState(uint32_t bits, bool on) { return m_buttonState.set(bits, on); }
    [[nodiscard]] bool checkButtonState(uint32_t bits) const { return m_buttonState.has(bits); }

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Button>(); }
    void render(Point origin, IStyle::STATE state) override;
    /// The click handlers may destroy the button: an override that goes on afterwards checks a `WeakRef` first.
    void onTouchEnd(Point point) override;

private:
    BitFlags m_buttonState;
    Point m_pressOffset{2, 2};
};
