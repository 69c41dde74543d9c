/*
 * Places three pages on a circle according to one fractional page number, which turnTo() alone
 * changes. A touch moves that number with the finger; its release chooses a whole page, and an
 * update handler then turns the wheel there step by step and unregisters itself on arrival. A new
 * touch or a change of theme stops that motion.
 */
#include "game/modules/slot/pay_table/PanelPayTable.h"

#include "game/modules/slot/HandlerTheme.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadius = 4000;
constexpr float kRadiansPerPage = 0.24f;

// In pages.
constexpr float kGemsPage = 0;
constexpr float kAwardPage = 1;
constexpr float kOverpull = 0.4f;
constexpr float kDragToGoBack = 0.1f;
constexpr float kSettleSpeed = 2;

}  // namespace

bool PanelPayTable::postAttachedFromXml()
{
    CoordinateUtil::centerWindow(this);
    auto* awards = requireChild<Panel>("m_PanelAwardInfo");
    m_pages = {requireChild<Panel>("m_PanelGems"), awards, requireChild<Panel>("m_PanelLineInfo")};
    m_BtnClose = awards->requireChild<Button>("m_BtnClose");
    m_BtnClose->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelPayTable::close);
    m_middle = {(getSize().width - awards->getSize().width) / 2, awards->getPosition().y};
    turnTo(kAwardPage);
    HandlerTheme::getInstance().registerEvent(HandlerThemeEvent::ENTER_THE_THEME, this,
                                              &PanelPayTable::changedGameTheme);
    return true;
}

void PanelPayTable::changedGameTheme()
{
    // Otherwise a running settle would turn the wheel back to its old target.
    stopSettling();
    turnTo(kGemsPage);
}

void PanelPayTable::show()
{
    UiSystem::getInstance().showModalWindow(this);
}

void PanelPayTable::close()
{
    UiSystem::getInstance().closeModalWindow(this);
}

bool PanelPayTable::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    close();
    return true;
}

void PanelPayTable::turnTo(float page)
{
    m_page = page;
    for (float index = 0; Panel * panel : m_pages) {
        // One page from the middle the angle is 0.24, which puts a panel about 951 to the side and
        // 115 further along y.
        const float angle = (index++ - page) * kRadiansPerPage;
        panel->setPosition(m_middle + Point{std::sin(angle), 1 - std::cos(angle)} * kRadius);
    }
}

void PanelPayTable::onPostTouchBegin(Point point, IWindow*)
{
    m_dragging = true;
    m_lastTouchX = point.x;
    m_pageAtTouch = m_page;
    stopSettling();
}

void PanelPayTable::onPostTouchMove(Point point, IWindow*)
{
    if (!m_dragging)
        return;
    // The clamp keeps the quotient within the range of asin, which undoes the sine in turnTo():
    // dragging 951 to the left turns the wheel forward by about one page.
    const float moved = std::clamp(point.x - std::exchange(m_lastTouchX, point.x), -kRadius, kRadius);
    turnTo(std::clamp(m_page - std::asin(moved / kRadius) / kRadiansPerPage, -kOverpull, lastPage() + kOverpull));
}

void PanelPayTable::onPostTouchEnd(Point, IWindow* target)
{
    if (!std::exchange(m_dragging, false) || target == m_BtnClose)
        return;
    m_targetPage = choosePage();
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelPayTable::settle);
}

float PanelPayTable::choosePage() const
{
    const bool draggedBack = m_page - m_pageAtTouch < -kDragToGoBack;
    // A tap on page 1 gives floor(1) + 1 = 2, and on the last page the clamp holds it. Dragged
    // back from 1 to 0.7 it gives 0, but to 0.95 it gives 1 again, as that is less than the 0.1
    // needed.
    return std::clamp(std::floor(m_page) + (draggedBack ? 0.0f : 1.0f), 0.0f, lastPage());
}

void PanelPayTable::settle(const SystemEvent& event)
{
    const float reach = kSettleSpeed * event.dt;
    turnTo(std::clamp(m_targetPage, m_page - reach, m_page + reach));
    // Exact comparison works because the clamp returns the target itself once it is within reach.
    if (m_page == m_targetPage)
        stopSettling();
}

void PanelPayTable::stopSettling()
{
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelPayTable::settle);
}
