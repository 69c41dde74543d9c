#pragma once

#include "ui/action/ActionHandle.h"
#include "ui/widgets/Picture.h"

/// A picture that shows a spinner until its piece's texture is there, and then fits the piece into itself.
class LoadingPicture : public Picture {
public:
    bool postAttachedFromXml() override;

    void showLoading();
    void hideLoading();

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<LoadingPicture>(); }
    void onPieceAssigned(PieceInfo& previous) override;
    void render(Point origin, IStyle::STATE state) override;

private:
    Picture m_spinner;
    ActionHandle m_spin{this};
    bool m_hasPiece = false;
};
