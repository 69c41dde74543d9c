#pragma once

#include "ui/action/ActionHandle.h"
#include "ui/widgets/Picture.h"

/// Rays of light that turn behind something. Make more of one with `cloneWindow`.
class PictureShine : public Picture {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PictureShine>(); }
    /// One full turn, in place of any that is running.
    void rotate(float seconds);
    /// Whether the shine hides when its turn is over.
    void setAutoHide(bool autoHide) { m_autoHide = autoHide; }

private:
    ActionHandle m_turn{this};
    bool m_autoHide = false;
};
