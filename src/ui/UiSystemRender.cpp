#include "ui/UiSystem.h"

#include "engine/Graphics.h"
#include "ui/render/FrameWatching.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/ImageInfo.h"
#include "ui/resources/UiResMgr.h"

#include <algorithm>
#include <glm/matrix.hpp>

void UiSystem::systemRender()
{
    const bool recycle = std::exchange(m_recycleTextures, false);
    UiResMgr& resources = UiResMgr::getInstance();
    if (recycle) {
        resources.enumlateImageInfo([](ImageInfo& image) { image.setUsing(false); });
        // Only windows that draw afresh ask for their images.
        UiRenderer::getInstance().invalidateRecords();
    }

    renderScreens();

    if (recycle) {
        resources.enumlateImageInfo([](ImageInfo& image) {
            if (!image.isUsing())
                image.reset();
        });
    }
    if (kWatchingFrames && m_afterDrawing)
        m_afterDrawing();
}

void UiSystem::drawAfresh()
{
    if constexpr (!kWatchingFrames)
        return;
    engine::Graphics& graphics = engine::Graphics::getInstance();
    UiRenderer& renderer = UiRenderer::getInstance();
    const uint32_t drawCalls = graphics.drawCallCount();
    const bool rasterizing = graphics.isRasterizing();
    graphics.setRasterizing(false);
    const float area = m_drawnArea;
    renderer.beginDrawingAfresh();
    renderScreens();
    renderer.endDrawingAfresh();
    m_drawnArea = area;
    graphics.setRasterizing(rasterizing);
    graphics.restoreDrawCallCount(drawCalls);
}

namespace {

/// What the inverse of the matrix that brings the scene onto the device brings back from the view, which reaches from
/// -1 to 1 both ways.
Bounds sightOf(const Matrix& fromDevice)
{
    Bounds sight;
    for (const Point corner : {Point{-1, -1}, Point{1, -1}, Point{-1, 1}, Point{1, 1}}) {
        const glm::vec4 point = fromDevice * glm::vec4(corner.x, corner.y, 0, 1);
        sight.include(Point{point.x / point.w, point.y / point.w});
    }
    return sight;
}

}  // namespace

float UiSystem::addArea(float area)
{
    if (RenderRecord* record = UiRenderer::getInstance().getRecording())
        record->addArea(area);
    return m_drawnArea += area;
}

Bounds UiSystem::sightInClip() const
{
    // A pixel more all round, for what rounding may bring in.
    constexpr float kMargin = 1;
    Bounds sight = m_sight;
    if (!m_clipStack.empty()) {
        const Rect& clip = m_clipStack.back();
        // The scissor's edges are rounded alike, so a clip of no width or height lets no pixel through, however close
        // to it a triangle lies.
        if (clip.width <= 0 || clip.height <= 0)
            return {};
        const float height = m_designSize.height;
        sight.min = {std::max(sight.min.x, clip.x), std::max(sight.min.y, height - clip.maxY())};
        sight.max = {std::min(sight.max.x, clip.maxX()), std::min(sight.max.y, height - clip.y)};
    }
    sight.min -= Point{kMargin, kMargin};
    sight.max += Point{kMargin, kMargin};
    // A clip that lies wholly beside the device shows nothing, though a triangle may reach over both.
    if (!(sight.min.x < sight.max.x && sight.min.y < sight.max.y))
        return {};
    return sight;
}

bool UiSystem::isInSight(const Bounds& bounds) const
{
    return bounds.overlaps(m_clipSight);
}

bool UiSystem::isInSight(const Bounds& bounds, const Matrix& modelView) const
{
    if (bounds.min.x > bounds.max.x)
        return false;  // Nothing is drawn.
    // Into the scene as the screens lie in it. Of the matrix that takes them there, only what it does to x and y in the
    // plane z = 0 is needed: x, y and w of the scene, each from x, y and 1.
    using Row = glm::vec3;
    const auto rowOf = [&modelView](int row) { return Row{modelView[0][row], modelView[1][row], modelView[3][row]}; };
    Row x, y, w;
    if (m_sceneOnlyScalesAndMoves) {
        // The same sums, without their terms that are 0.
        w = rowOf(3);
        x = rowOf(0) * m_intoScene[0][0] + w * m_intoScene[0][3];
        y = rowOf(1) * m_intoScene[1][1] + w * m_intoScene[1][3];
    } else {
        const auto intoScene = [&modelView](const glm::vec4& back) {
            return Row{glm::dot(back, modelView[0]), glm::dot(back, modelView[1]), glm::dot(back, modelView[3])};
        };
        x = intoScene(m_intoScene[0]);
        y = intoScene(m_intoScene[1]);
        w = intoScene(m_intoScene[2]);
    }
    Bounds inScene;
    if (w == Row{0, 0, 1} && x[1] == 0 && y[0] == 0) {
        // Scaled and moved, not turned: the box goes to a box, from two corners.
        for (const Point corner : {bounds.min, bounds.max})
            inScene.include(Point{x[0] * corner.x + x[2], y[1] * corner.y + y[2]});
        return isInSight(inScene);
    }
    // The box round the corners holds all that lies between them, unless a corner lies behind the eye, which leaves
    // nothing sure.
    for (const Point corner :
         {bounds.min, Point{bounds.max.x, bounds.min.y}, Point{bounds.min.x, bounds.max.y}, bounds.max}) {
        const Row point{corner.x, corner.y, 1};
        const float depth = glm::dot(w, point);
        if (!(depth > 0))
            return true;
        inScene.include(Point{glm::dot(x, point) / depth, glm::dot(y, point) / depth});
    }
    return isInSight(inScene);
}

void UiSystem::renderScreens()
{
    engine::MatrixStack& modelView = engine::Graphics::getInstance().modelView();
    const engine::MatrixStack::Scope scope(modelView);
    modelView.translate(0, getDeviceOffsetY());
    modelView.scale(m_scale, m_scale);
    // When the scene moves, as it does above the soft keyboard, other windows come into sight. The matrices seldom
    // change: they are inverted only when they do. The scene's own matrix counts apart, as a device of another size
    // brings the scene onto it through the same product with the scene scaled otherwise.
    const Matrix& scene = modelView.top();
    if (const Matrix toDevice = engine::Graphics::getInstance().projection() * scene;
        toDevice != m_sightFrom || scene != m_scene) {
        m_sightFrom = toDevice;
        m_scene = scene;
        m_fromDevice = glm::inverse(toDevice);
        const Matrix back = glm::transpose(glm::inverse(scene));
        m_intoScene = {back[0], back[1], back[3]};
        m_sceneOnlyScalesAndMoves = back[0] == glm::vec4{back[0][0], 0, 0, back[0][3]} &&
                                    back[1] == glm::vec4{0, back[1][1], 0, back[1][3]} &&
                                    back[3] == glm::vec4{0, 0, 0, 1};
        const Bounds sight = sightOf(m_fromDevice);
        if (sight.min != m_sight.min || sight.max != m_sight.max) {
            m_sight = sight;
            UiRenderer::getInstance().invalidateRecords();
        }
    }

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
    if (RenderRecord* record = UiRenderer::getInstance().getRecording())
        record->addClip(info.rect);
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
    if (RenderRecord* record = UiRenderer::getInstance().getRecording())
        record->addClipEnd();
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
    UiRenderer& renderer = UiRenderer::getInstance();
    renderer.flushBatches();
    m_clipSight = sightInClip();
    // A box that holds nothing overlaps nothing, itself included.
    renderer.setClipShut(!m_clipSight.overlaps(m_clipSight));
    if (m_clipStack.empty()) {
        engine::Graphics::getInstance().setScissor(std::nullopt);
        return;
    }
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
