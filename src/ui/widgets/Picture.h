#pragma once

#include "ui/IWindow.h"

class PictureParser;
class PieceInfo;
namespace engine {
class Texture;
}

/// Shows one image piece, centred in the window, over the background style.
class Picture : public IWindow {
public:
    using Parser = PictureParser;

    enum class SCALE_MODE {
        NO_SCALE,  ///< The piece's own size.
        FIT_X,     ///< As wide as the window, in proportion.
        FIT_Y,     ///< As high as the window, in proportion.
        FIT_XY,    ///< As large as fits inside the window, in proportion.
        STRETCH,   ///< The window's size.
    };

    Picture();

    /// Returns whether the piece changed; null is refused. To react to a new piece, override `onPieceAssigned`. A piece
    /// that tells of its changes is listened to while it is shown; one whose image loads in the background is awaited
    /// from the frame that draws it without it until the load ends.
    bool setPieceInfo(PieceInfo* piece);
    /// "null", like an unknown name, shows nothing.
    bool setPieceInfo(std::string_view name);
    /// Never null: the empty piece stands in for one that has been destroyed.
    [[nodiscard]] PieceInfo* getPieceInfo() const;

    bool setScaleMode(SCALE_MODE mode) { return changeRendered(m_scaleMode, mode); }
    [[nodiscard]] SCALE_MODE getScaleMode() const { return m_scaleMode; }

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Picture>(); }
    void render(Point origin, IStyle::STATE state) override;

    /// After every `setPieceInfo` that was not refused; `previous` equals the current piece when nothing changed.
    virtual void onPieceAssigned(PieceInfo& /*previous*/) {}

    /// Draws the background style, which does not show a press.
    void renderBg(Point origin, IStyle::STATE state);
    /// Where on the screen the piece goes in `mode`.
    [[nodiscard]] Rect getRenderRect(Point origin, SCALE_MODE mode) const;
    /// Draws the piece into `rect`: grey in the disabled state, plain in every other.
    void renderPiece(const Rect& rect, IStyle::STATE state, bool flipX = false, bool flipY = false) const;
    /// The piece's texture, or null while there is none. One still to come, as an image loading in the background or
    /// a download, is waited for: the picture is told when it comes, and draws again then.
    engine::Texture* awaitTexture();

private:
    friend class PieceInfo;
    void onPieceChanged() { invalidateRender(); }
    /// The load that it awaited for `piece` has ended.
    void onImageLoadEnded(const PieceInfo& piece);

    WeakRef<PieceInfo> m_piece;
    SCALE_MODE m_scaleMode = SCALE_MODE::NO_SCALE;
    /// Whether its piece is to tell it when the image's load ends.
    bool m_awaiting = false;
};
