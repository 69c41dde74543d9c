#pragma once

#include "ui/action/ActionHandle.h"
#include "ui/widgets/Picture.h"

#include <string>

/// A backdrop that cross-fades from its previous piece. A sibling above it goes on showing that piece for as long as
/// the new one's texture is loading.
class ThemeBgPicture : public Picture {
public:
    bool postAttachedFromXml() override;

    /// Fades the previous piece out and the current one in.
    void fadeOut();
    void setPictureAlpha(float alpha);

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ThemeBgPicture>(); }
    void onSizeChanged() override;
    void onPieceAssigned(PieceInfo& previous) override;
    void render(Point origin, IStyle::STATE state) override;

private:
    void beginWaiting();
    void endWaiting();

    Picture m_overlay;
    std::string m_lastPieceId = "null";
    bool m_waiting = false;
    bool m_overlayFading = false;
    ActionHandle m_overlayFade{this};
    ActionHandle m_ownFade{this};
};
