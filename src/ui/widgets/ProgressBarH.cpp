/*
 * Turns a count and its maximum into a filled fraction and draws the inner style over that share
 * of the bar's width. setProgress stores the fraction and requests a redraw; render lets IWindow
 * draw first, then hands the fill's width in pixels to renderFill. Counts in 64 bits go through
 * fitRange before they reach setProgress.
 */
#include "ui/widgets/ProgressBarH.h"

#include "base/Saturating.h"
#include "ui/UiSystem.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Button.h"

#include <algorithm>
#include <limits>

ProgressBarH::ProgressBarH() : m_innerStyle(UiResMgr::getInstance().findGraphicsStyle(Button::kDefaultStyle)) {}

bool ProgressBarH::setProgress(int current, int maximum)
{
    m_maximum = maximum;
    // Only the upper end is limited: a negative count stays in m_current, but its fraction comes
    // out as 0.
    m_current = std::min(current, maximum);
    m_percent = calculateProgressPercent(static_cast<float>(m_current), static_cast<float>(maximum));
    invalidateRender();
    return true;
}

bool ProgressBarH::setInnerStyle(std::string_view name)
{
    return changeRendered(m_innerStyle, UiResMgr::getInstance().findGraphicsStyle(name));
}

bool ProgressBarH::setOuterStyle(std::string_view name)
{
    return assignIfChanged(m_outerStyle, UiResMgr::getInstance().findGraphicsStyle(name));
}

std::pair<int, int> ProgressBarH::fitRange(int64_t current, int64_t maximum)
{
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    // For a maximum of 3,000,000,000 the divisor is 1 + 1 = 2, so 1,500,000,000 of it becomes
    // 750,000,000 of 1,500,000,000, still one half.
    const int64_t divisor = maximum > kMost ? maximum / kMost + 1 : 1;
    const auto fit = [divisor](int64_t value) { return saturating::cast<int>(value / divisor); };
    return {fit(current), fit(maximum)};
}

float ProgressBarH::calculateProgressPercent(float current, float maximum)
{
    return current > 0 && maximum > 0 ? current / maximum : 0;
}

void ProgressBarH::render(Point origin, IStyle::STATE state)
{
    IWindow::render(origin, state);
    renderFill(origin, state, getSize().width * m_percent);
}

void ProgressBarH::renderFill(Point origin, IStyle::STATE state, float width) const
{
    if (width <= 0)
        return;
    const Point topLeft = origin + getPosition();
    const float height = getSize().height;
    const Size best = m_innerStyle->getBestSize();

    // The cut is as high as the style's art; art lower than the bar loses its bottom there.
    UiSystem& ui = UiSystem::getInstance();
    // With a best width of 20 and a fill of 5, the style is drawn 20 wide and all but the left 5
    // is cut off.
    const bool clipped = ui.pushClipInfo({width < best.width, makeRect(topLeft, {width, best.height})});
    m_innerStyle->render(topLeft, {std::max(width, best.width), height}, state);
    if (clipped)
        ui.popClipInfo();
}
