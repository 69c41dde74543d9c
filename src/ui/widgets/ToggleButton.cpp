/*
 * Draws a two-state button and flips it on touch end. Drawing has two passes: the background pass
 * picks the face by state and moves it while touched, the later pass lays the mask on top. State
 * changes go through setChecked(), which also decides whether listeners hear of them.
 */
#include "ui/widgets/ToggleButton.h"

#include "ui/resources/UiResMgr.h"

namespace {

constexpr Point kPressShift{1, 1};

const IGraphicsStyle* findStyle(std::string_view name)
{
    return UiResMgr::getInstance().findGraphicsStyle(name);
}

}  // namespace

ToggleButton::ToggleButton()
    : m_checkedStyle(findStyle("bs_slots_settings_btn_chuck")),
      m_uncheckedStyle(findStyle("bs_slots_settings_btn_unchuck")),
      m_maskStyle(findStyle(UiResMgr::kNullName))
{
    Label::setLabelState(LABEL_STATE_CENTER, true);
}

bool ToggleButton::setChecked(bool checked, bool raiseEvent)
{
    // Setting the present state again ends here, so it raises no event even with `raiseEvent` set.
    if (!changeRendered(m_checked, checked))
        return false;
    if (raiseEvent)
        dispatchEvent(ButtonEvent(ButtonEvent::BUTTON_CHECKED));
    return true;
}

bool ToggleButton::setCheckedStyle(std::string_view name)
{
    return setCheckedStyle(findStyle(name));
}

bool ToggleButton::setUnCheckedStyle(std::string_view name)
{
    return setUnCheckedStyle(findStyle(name));
}

bool ToggleButton::setCheckedMaskStyle(std::string_view name)
{
    return setCheckedMaskStyle(findStyle(name));
}

void ToggleButton::renderBg(Point origin, IStyle::STATE state)
{
    setOffsetPosition(isTouched() ? kPressShift : Point{});
    const Point shifted = origin + getOffsetPosition();
    Label::renderBg(shifted, state);
    (m_checked ? m_checkedStyle : m_uncheckedStyle)->render(shifted + getPosition(), getSize(), state);
}

void ToggleButton::postRender(Point origin, IStyle::STATE state)
{
    Label::postRender(origin, state);
    // Takes the origin without the press shift: with origin (0,0) and touched, the face starts
    // from (1,1) and the mask from (0,0).
    m_maskStyle->render(origin + getPosition(), getSize(), state);
}

void ToggleButton::onTouchEnd(Point /*point*/)
{
    setChecked(!m_checked, true);
}
