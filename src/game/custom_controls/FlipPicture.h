#pragma once

#include "ui/action/ActionHandle.h"
#include "ui/widgets/Picture.h"

/// A picture that can spin about its vertical axis like a coin.
class FlipPicture : public Picture {
public:
    /// One full turn, of four quarters that take `quarterTime` each.
    void flipFront2Back2Front(float quarterTime);
    void stopFlipping() { m_flip.cancel(); }

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<FlipPicture>(); }
    void render(Point origin, IStyle::STATE state) override;

private:
    void showBackSide(bool back);

    bool m_backSide = false;
    ActionHandle m_flip{this};
};
