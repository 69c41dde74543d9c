#include "ui/UiSystem.h"

#include "engine/Graphics.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/ImageInfo.h"
#include "ui/resources/UiResMgr.h"

#include <algorithm>

void UiSystem::systemRender()
{
    const bool recycle = std::exchange(m_recycleTextures, false);
    UiResMgr& resources = UiResMgr::getInstance();
    if (recycle)
        resources.enumlateImageInfo([](ImageInfo& image) { image.setUsing(false); });

    renderScreens();

    if (recycle) {
        resources.enumlateImageInfo([](ImageInfo& image) {
            if (!image.isUsing())
                image.reset();
        });
    }
}

void UiSystem::renderScreens()
{
    engine::MatrixStack& modelView = engine::Graphics::getInstance().modelView();
    const engine::MatrixStack::Scope scope(modelView);
    modelView.translate(0, getDeviceOffsetY());
    modelView.scale(m_scale, m_scale);

    m_drawnArea = 0;
    UiRenderer::getInstance().reset();
    resetClipInfo();
    for (IScreen* screen : std::initializer_list<IScreen*>{getCurrentScreen(), getModalScreen(), getParticleScreen()}) {
        if (screen)
            screen->systemRender({}, IStyle::STATE::NORMAL);
    }
    UiRenderer::getInstance().flush();
}

bool UiSystem::pushClipInfo(const IWindow::CLIP_INFO_tag& info)
{
    if (!info.clip)
        return false;
    Rect rect = m_clipStack.empty() ? info.rect : m_clipStack.back();
    intersectClipRect(rect, info.rect);
    m_clipStack.push_back(rect);
    applyClip();
    return true;
}

bool UiSystem::popClipInfo(IWindow::CLIP_INFO_tag* popped)
{
    if (m_clipStack.empty())
        return false;
    if (popped)
        *popped = {true, m_clipStack.back()};
    m_clipStack.pop_back();
    applyClip();
    return true;
}

void UiSystem::resetClipInfo()
{
    m_clipStack.clear();
    applyClip();
}

void UiSystem::applyClip()
{
    UiRenderer::getInstance().flush();
    if (m_clipStack.empty())
        engine::Graphics::getInstance().setScissor(std::nullopt);
    else
        setScissorRect(m_clipStack.back());
}

void UiSystem::setScissorRect(const Rect& rect)
{
    m_scissorRect = rect;
    const Point bottomLeft = convertDevicePos({rect.x, rect.maxY()});
    engine::Graphics::getInstance().setScissor(makeRect(bottomLeft, rect.size() * m_scale));
}

void UiSystem::intersectClipRect(Rect& rect, const Rect& other)
{
    if (!rect.intersects(other)) {
        rect = makeRect(rect.origin(), {});
        return;
    }
    const Point origin{std::max(rect.x, other.x), std::max(rect.y, other.y)};
    rect = makeRect(origin,
                    {std::min(rect.maxX(), other.maxX()) - origin.x, std::min(rect.maxY(), other.maxY()) - origin.y});
}
