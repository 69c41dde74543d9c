/*
 * Draws the piece as it is, then again on its right with a negative texture width, which flips it,
 * so that both copies meet at left.maxX().
 */
#include "game/custom_controls/PictureMirror.h"

#include "engine/Texture.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/PieceInfo.h"

void PictureMirror::render(Point origin, IStyle::STATE state)
{
    PieceInfo& piece = *getPieceInfo();
    engine::Texture* texture = piece.getTexture();
    // The width is a divisor below, so a piece with none must leave here.
    if (!texture || piece.getSize().width < 1)
        return;

    // The halves meet one texel inside the piece, or its filtered edge would show as a seam.
    Rect uv = piece.getUvRect();
    // For example, a piece 100 wide with a uv width of 0.5 gives up 0.005.
    uv.width -= uv.width / piece.getSize().width;

    const auto effect = state == IStyle::STATE::DISABLED ? IStyle::RENDER_EFFECT::GREY : IStyle::RENDER_EFFECT::NONE;
    const Rect left = makeRect(origin + getPosition(), piece.getSize());
    UiRenderer& renderer = UiRenderer::getInstance();
    renderer.drawQuad(*texture, left, uv, effect);
    renderer.drawQuad(*texture, {left.maxX(), left.y, left.width, left.height}, {uv.maxX(), uv.y, -uv.width, uv.height},
                      effect);
}
