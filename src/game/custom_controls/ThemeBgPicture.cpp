/*
 * Lays a second picture over this one to cover a change of piece. onPieceAssigned() gives it the
 * previous piece, render() shows it while the new texture is missing, and endWaiting() fades it
 * away. fadeOut() instead drives both pictures, with opposite alphas, through setPictureAlpha().
 */
#include "game/custom_controls/ThemeBgPicture.h"

#include "base/LogUtil.h"
#include "ui/action/Actions.h"
#include "ui/resources/UiResMgr.h"

namespace {

constexpr float kFadeTime = 0.8f;

}  // namespace

bool ThemeBgPicture::postAttachedFromXml()
{
    m_overlay.setPosition(getPosition());
    m_overlay.setSize(getSize());
    m_overlay.setScaleMode(getScaleMode());
    m_overlay.setVisible(false);
    m_overlay.setAlpha(0);
    if (getParent())
        getParent()->addChild(&m_overlay);
    return true;
}

void ThemeBgPicture::onSizeChanged()
{
    m_overlay.setSize(getSize());
}

void ThemeBgPicture::onPieceAssigned(PieceInfo& previous)
{
    // The first assignment has no previous piece, so the overlay takes the current one.
    m_lastPieceId = previous.getId() == UiResMgr::kNullName ? getPieceInfo()->getId() : previous.getId();
    m_overlay.setPieceInfo(m_lastPieceId);
    // Lets the next render() start a fresh wait if this texture is missing too.
    m_waiting = false;
    LogUtil::debug("setPieceInfo lastPieceId = %s", m_lastPieceId);
}

void ThemeBgPicture::render(Point origin, IStyle::STATE state)
{
    renderBg(origin, state);
    if (!awaitTexture()) {
        if (!m_waiting)
            beginWaiting();
        return;
    }
    renderPiece(getRenderRect(origin, SCALE_MODE::FIT_XY), state);
    if (m_waiting)
        endWaiting();
}

void ThemeBgPicture::beginWaiting()
{
    m_waiting = true;
    m_overlayFade.cancel();
    m_overlay.setVisible(true);
    m_overlay.setPieceInfo(m_lastPieceId);
    // An overlay caught halfway through a fade keeps its alpha, so it does not flash.
    if (m_overlay.getAlpha() == 0)
        m_overlay.setAlpha(1);
    LogUtil::debug("m_bIsNullPicture LastStrId = %s", m_lastPieceId);
}

void ThemeBgPicture::endWaiting()
{
    m_waiting = false;
    const float alpha = m_overlay.getAlpha();
    if (alpha != 0) {
        m_overlayFading = true;
        // The time shrinks with the alpha to keep the speed: from 0.5 it takes 0.4 seconds.
        m_overlayFade.run(act::alphaTo(&m_overlay, alpha, 0, alpha * kFadeTime));
    }
    LogUtil::debug("action... %f", alpha);
}

void ThemeBgPicture::fadeOut()
{
    // Hands the overlay to setPictureAlpha(), which leaves it alone while this flag is set.
    m_overlayFading = false;
    m_overlayFade.cancel();
    m_ownFade.run(act::lerp(this, &ThemeBgPicture::setPictureAlpha, 0, 1, kFadeTime));
}

void ThemeBgPicture::setPictureAlpha(float alpha)
{
    setAlpha(alpha);
    if (m_waiting || m_overlayFading)
        return;
    m_overlay.setVisible(true);
    m_overlay.setAlpha(1 - alpha);
}
