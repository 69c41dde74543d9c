/*
 * Draws a quad of the panel's size through a shader that is told where the hole is, and leaves
 * touches in that hole to others. A subclass gives the hole's shape twice, in `isInHole` for
 * touches and in `setHoleUniforms` for drawing, and the two must agree. A click on the next button
 * goes out as a `PanelMaskEvent`.
 */
#include "game/custom_controls/PanelMask.h"

#include "engine/Graphics.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Button.h"

bool PanelMask::postAttachedFromXml()
{
    m_BtnNext = requireChild<Button>("m_BtnNext");
    m_BtnNext->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                             [this] { dispatchEvent(PanelMaskEvent(PanelMaskEvent::PANEL_MASK_NEXT)); });
    CoordinateUtil::setWindowTopMost(this);
    CoordinateUtil::setWindowBottom(m_BtnNext);
    // Cancels the panel's own offset: a button at 500 in a panel at 100 moves to 400, and so lands
    // at 500 in the panel's parent.
    m_BtnNext->setPosition(m_BtnNext->getPosition() - getPosition());
    return true;
}

void PanelMask::setMaskShow(bool shown)
{
    m_shown = shown;
    if (m_BtnNext)
        m_BtnNext->setVisible(shown);
}

bool PanelMask::isOnMe(Point point) const
{
    // The hole alone decides; the panel's size and `m_shown` play no part.
    return !isInHole(point - m_center);
}

void PanelMask::render(Point origin, IStyle::STATE /*state*/)
{
    if (!m_shown)
        return;
    UiResMgr& resources = UiResMgr::getInstance();
    PieceInfo* piece = resources.findPieceInfo(m_pieceId);
    engine::Texture* texture = piece ? piece->getTexture() : nullptr;
    engine::ShaderProgram* program = resources.findShaderProgram(m_program);
    if (!texture || !program)
        return;

    program->setUniform("v_center", CoordinateUtil::uiPosition2ScenePositionTopMost(m_center));
    setHoleUniforms(*program, UiSystem::getInstance().getDeviceHeightScale());

    // `right` and `down` are 0 or 1 and pick the same corner of the panel and of the piece's uv
    // rectangle.
    const auto corner = [&, uv = piece->getUvRect()](float right, float down) {
        const Point place = origin + getPosition() + Point{right * getSize().width, down * getSize().height};
        return UiRenderer::Vertex{CoordinateUtil::uiPosition2ScenePosition(place),
                                  {uv.x + right * uv.width, uv.y + down * uv.height}};
    };
    // A strip forms its triangles from corners 0 to 2 and 1 to 3, so the order must zigzag rather
    // than go round.
    const std::array strip{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    // The strip is drawn past the renderer, so whatever that has batched must go out first to stay
    // beneath the mask.
    UiRenderer::getInstance().flush();
    engine::Graphics::getInstance().drawTriangleStrip({*program, texture},
                                                      {{engine::kPositionSlot, 2, &strip[0].position, sizeof(strip[0])},
                                                       {engine::kTexCoordSlot, 2, &strip[0].uv, sizeof(strip[0])}},
                                                      strip.size());
}
