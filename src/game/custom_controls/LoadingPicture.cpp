/*
 * Covers the wait for a piece's texture with a turning child picture. Each render asks
 * `awaitTexture`: when it is true the spinner goes and the piece is drawn, otherwise the spinner
 * starts, provided that a piece has been assigned.
 */
#include "game/custom_controls/LoadingPicture.h"

#include "game/utils/PieceInfoID.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/resources/PieceInfo.h"

namespace {

constexpr Size kSpinnerSize{54, 56};
constexpr float kFullTurn = 6.28f;
constexpr float kTurnTime = 2;

}  // namespace

bool LoadingPicture::postAttachedFromXml()
{
    m_spinner.setSize(kSpinnerSize);
    m_spinner.setPieceInfo(PieceInfoID::ICON_LOADING);
    m_spinner.setVisible(false);
    addChild(&m_spinner);
    CoordinateUtil::centerWindowToParent(&m_spinner);
    return true;
}

void LoadingPicture::showLoading()
{
    // A render that still waits calls this again, so a running spin is left alone; otherwise it
    // would start over each time.
    if (m_spin.isActive())
        return;
    m_spinner.setVisible(true);
    m_spin.run(act::loop(act::kForever, act::rotateBy(&m_spinner, kFullTurn, kTurnTime)));
}

void LoadingPicture::hideLoading()
{
    m_spin.cancel();
    m_spinner.setVisible(false);
}

void LoadingPicture::onPieceAssigned(PieceInfo& previous)
{
    // Once set it stays set; assigning the piece that is already there does not set it.
    m_hasPiece = m_hasPiece || &previous != getPieceInfo();
    hideLoading();
}

void LoadingPicture::render(Point origin, IStyle::STATE state)
{
    renderBg(origin, state);
    if (awaitTexture()) {
        hideLoading();
        renderPiece(getRenderRect(origin, SCALE_MODE::FIT_XY), state);
        return;
    }
    if (m_hasPiece)
        showLoading();
}
