#pragma once

#include "ui/action/ActionHandle.h"
#include "ui/widgets/Button.h"

/// A button that shrinks while it is held, and raises BUTTON_TOUCHED when the finger comes down.
class TouchableButton : public Button {
public:
    bool setWindowState(uint32_t bits, bool on) override;

protected:
    /// It draws as a button does: it shrinks through the window's own scale.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<TouchableButton>(); }
    void onTouchBegin(Point point) override;
    void onTouchMove(Point point) override;
    void onTouchEnd(Point point) override;
    void onTouchCancelled(Point point) override;

private:
    void setPressed(bool pressed);

    bool m_pressed = false;
    ActionHandle m_scaling{this};
};
