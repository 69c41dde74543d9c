#pragma once

#include "ui/IScreen.h"
#include "ui/Panel.h"

/// Holds the open modal windows, the last one on top, above one mask that dims the screen and takes no touches.
class ModalScreen final : public IScreen {
public:
    ModalScreen();

    bool initialize() override { return true; }
    void terminate() override {}

    void setMaskBgStyle(std::string_view name) { m_mask.setBgStyle(name); }
    void setMaskSize(Size size) { m_mask.setSize(size); }
    void setMaskPos(Point position) { m_mask.setPosition(position); }
    void setMaskVisible(bool visible) { m_mask.setVisible(visible); }
    /// Puts the mask under every modal window, or takes it out.
    void setMaskState(bool present);

    /// The number of children, the mask included.
    [[nodiscard]] int getNumModalWindow() const { return getNumChildren(); }

protected:
    void render(Point origin, IStyle::STATE state) override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ModalScreen>(); }

private:
    Panel m_mask;
};
