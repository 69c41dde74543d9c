#include "ui/IWindow.h"

#include "engine/Graphics.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/IGraphicsStyle.h"

void IWindow::systemRender(Point origin, IStyle::STATE state)
{
    if (!isShown())
        return;

    // Being disabled is inherited; being pressed is not.
    if (state == IStyle::STATE::DISABLED || !isEnable())
        state = IStyle::STATE::DISABLED;
    else
        state = isTouched() ? IStyle::STATE::DOWN : IStyle::STATE::NORMAL;

    const bool transformed = transform(origin);
    const CLIP_INFO_tag clip = getScreenClipInfo();
    if (clip.clip)
        UiSystem::getInstance().pushClipInfo(clip);

    preRender(origin, state);
    renderTinted(origin, state);

    if (clip.clip)
        UiSystem::getInstance().popClipInfo();
    if (transformed)
        revertTransform();
}

void IWindow::renderTinted(Point origin, IStyle::STATE state)
{
    if (m_tint == UiRenderer::DEFAULT_COLOR) {
        renderRecolored(origin, state);
        return;
    }
    UiRenderer& renderer = UiRenderer::getInstance();
    const Color outerTint = renderer.getTintColor();
    renderer.setTintColor(m_tint);
    renderRecolored(origin, state);
    renderer.setTintColor(outerTint);
}

void IWindow::renderRecolored(Point origin, IStyle::STATE state)
{
    if (!m_colorTransform) {
        renderContent(origin, state);
        return;
    }
    UiRenderer& renderer = UiRenderer::getInstance();
    const std::optional<Matrix> outerTransform = renderer.getColorTransform();
    renderer.setColorTransform(*m_colorTransform);
    renderContent(origin, state);
    renderer.setColorTransform(outerTransform);
}

void IWindow::renderContent(Point origin, IStyle::STATE state)
{
    render(origin, state);
    systemRenderChildren(origin, state);
    postRender(origin, state);
}

bool IWindow::transform(Point origin) const
{
    if (m_rotation == 0 && m_scale == Point{1, 1} && !m_transform)
        return false;

    const Point anchor{m_size.width * m_anchor.x, m_size.height * m_anchor.y};
    const Point pivot = CoordinateUtil::uiPosition2ScenePosition(origin + m_position + anchor);

    UiRenderer::getInstance().flush();
    engine::MatrixStack& modelView = engine::Graphics::getInstance().modelView();
    modelView.push();
    modelView.translate(pivot.x, pivot.y);
    modelView.scale(m_scale.x, m_scale.y);
    modelView.rotate(m_rotation);
    if (m_transform)
        modelView.multiply(*m_transform);
    modelView.translate(-pivot.x, -pivot.y);
    return true;
}

void IWindow::revertTransform()
{
    UiRenderer::getInstance().flush();
    engine::Graphics::getInstance().modelView().pop();
}

void IWindow::preRender(Point origin, IStyle::STATE /*state*/)
{
    if (!m_nodes.empty())
        renderNodes(origin, NODE_LAYER_FLAG_BACK);
}

void IWindow::render(Point origin, IStyle::STATE state)
{
    m_bgStyle->render(origin + m_position, m_size, state);
}

void IWindow::systemRenderChildren(Point origin, IStyle::STATE state)
{
    renderChildrenIf(origin, state, [](const IWindow&) { return true; });
}

void IWindow::postRender(Point origin, IStyle::STATE /*state*/)
{
    if (!m_nodes.empty())
        renderNodes(origin, NODE_LAYER_FLAG_FRONT);
}
