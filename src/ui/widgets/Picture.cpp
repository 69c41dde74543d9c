/*
 * Draws one image piece over a background, sized by a scale mode and centred in the window.
 * Assigning a piece moves the PIECE_CHANGED listener from the old piece to the new one. If the
 * texture is still coming when render() asks for it, only the background is drawn, and
 * onImageLoadEnded() later asks for the redraw that shows the picture.
 */
#include "ui/widgets/Picture.h"

#include "ui/resources/UiResMgr.h"

#include <algorithm>

namespace {

// A piece of 100 by 50 in a window of 200 by 200 becomes 200 by 100 with FIT_X, 400 by 200 with
// FIT_Y, and 200 by 100 with FIT_XY, which takes the smaller factor. Sides of zero count as 1 to
// avoid a division by zero.
Size scaledSize(Size piece, Size window, Picture::SCALE_MODE mode)
{
    const Size safe{piece.width > 0 ? piece.width : 1, piece.height > 0 ? piece.height : 1};
    const float scaleX = window.width / safe.width;
    const float scaleY = window.height / safe.height;
    const auto scaledBy = [safe](float scale) { return Size{safe.width * scale, safe.height * scale}; };

    switch (mode) {
    case Picture::SCALE_MODE::FIT_X: return scaledBy(scaleX);
    case Picture::SCALE_MODE::FIT_Y: return scaledBy(scaleY);
    case Picture::SCALE_MODE::FIT_XY: return scaledBy(std::min(scaleX, scaleY));
    case Picture::SCALE_MODE::STRETCH: return window;
    case Picture::SCALE_MODE::NO_SCALE: break;
    }
    return piece;
}

}  // namespace

Picture::Picture() : m_piece(UiResMgr::getInstance().findPieceInfo(UiResMgr::kNullName)) {}

bool Picture::setPieceInfo(PieceInfo* piece)
{
    if (!piece)
        return false;
    // Read before m_piece is overwritten, and through getPieceInfo(), so that a piece that is gone
    // is replaced by the null piece and can be dereferenced below.
    PieceInfo* previous = getPieceInfo();
    m_piece = piece;
    // Assigning the same piece again must not register the listener twice, but it still reaches
    // onPieceAssigned().
    if (piece != previous) {
        if (previous->tellsChanges())
            previous->unregisterEvent(PieceInfoEvent::PIECE_CHANGED, this, &Picture::onPieceChanged);
        if (piece->tellsChanges())
            piece->registerEvent(PieceInfoEvent::PIECE_CHANGED, this, &Picture::onPieceChanged);
        m_awaiting = false;
        invalidateRender();
    }
    onPieceAssigned(*previous);
    return piece != previous;
}

bool Picture::setPieceInfo(std::string_view name)
{
    return setPieceInfo(UiResMgr::getInstance().findPieceInfo(name));
}

PieceInfo* Picture::getPieceInfo() const
{
    return m_piece ? m_piece.get() : UiResMgr::getInstance().findPieceInfo(UiResMgr::kNullName);
}

void Picture::render(Point origin, IStyle::STATE state)
{
    renderBg(origin, state);
    if (awaitTexture())
        renderPiece(getRenderRect(origin, m_scaleMode), state);
}

void Picture::renderBg(Point origin, IStyle::STATE state)
{
    IWindow::render(origin, state == IStyle::STATE::DISABLED ? state : IStyle::STATE::NORMAL);
}

Rect Picture::getRenderRect(Point origin, SCALE_MODE mode) const
{
    const Size size = scaledSize(getPieceInfo()->getSize(), getSize(), mode);
    // Lines up the two centres: in a window at 10 that is 100 wide, a piece 40 wide starts at 40,
    // and one 140 wide at -10, overhanging both sides alike.
    return makeRect(origin + getPosition() + halfOf(getSize()) - halfOf(size), size);
}

engine::Texture* Picture::awaitTexture()
{
    PieceInfo& piece = *getPieceInfo();
    engine::Texture* texture = piece.getTextureWhenTold();
    // Told once, it waits again if it must: a load that failed starts again when it is drawn.
    if (!texture && piece.isComing() && !m_awaiting) {
        piece.awaitImage(*this);
        m_awaiting = true;
    }
    return texture;
}

void Picture::onImageLoadEnded(const PieceInfo& piece)
{
    // A piece that it showed before may still have had it wait.
    if (!m_awaiting || &piece != getPieceInfo())
        return;
    m_awaiting = false;
    invalidateRender();
}

void Picture::renderPiece(const Rect& rect, IStyle::STATE state, bool flipX, bool flipY) const
{
    // Of the states, only DISABLED changes the picture.
    const auto effect = state == IStyle::STATE::DISABLED ? IStyle::RENDER_EFFECT::GREY : IStyle::RENDER_EFFECT::NONE;
    getPieceInfo()->render(rect.origin(), rect.size(), effect, flipX, flipY);
}
