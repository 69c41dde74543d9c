#include "ui/widgets/TabButton.h"

#include "ui/resources/UiResMgr.h"

namespace {

constexpr Point kPressShift{1, 0};

}  // namespace

TabButton::TabButton() : m_checkedLook{m_bgStyle, m_colorStyle, m_bgStyle}, m_uncheckedLook(m_checkedLook) {}

bool TabButton::setCheckState(bool checked)
{
    changeRendered(m_checked, checked);
    return true;
}

bool TabButton::setCheckedStyle(std::string_view name)
{
    return changeRendered(m_checkedLook.background, UiResMgr::getInstance().findGraphicsStyle(name));
}

bool TabButton::setUnCheckStyle(std::string_view name)
{
    return changeRendered(m_uncheckedLook.background, UiResMgr::getInstance().findGraphicsStyle(name));
}

bool TabButton::setCheckTextColorStyle(std::string_view name)
{
    return changeRendered(m_checkedLook.textColor, UiResMgr::getInstance().findColorStyle(name));
}

bool TabButton::setUnCheckTextColorStyle(std::string_view name)
{
    return changeRendered(m_uncheckedLook.textColor, UiResMgr::getInstance().findColorStyle(name));
}

bool TabButton::setCheckedMask(std::string_view name)
{
    return changeRendered(m_checkedLook.mask, UiResMgr::getInstance().findGraphicsStyle(name));
}

bool TabButton::setUncheckMask(std::string_view name)
{
    return changeRendered(m_uncheckedLook.mask, UiResMgr::getInstance().findGraphicsStyle(name));
}

void TabButton::render(Point origin, IStyle::STATE state)
{
    setOffsetPosition(isTouched() ? kPressShift : Point{});
    const Point shifted = origin + getOffsetPosition();
    // The look of the last frame goes underneath, and the label lays the background on once more: a tab's
    // translucent art is meant to build up.
    IWindow::render(shifted, state);

    const Look& look = m_checked ? m_checkedLook : m_uncheckedLook;
    // The next frame lays this look underneath, so that it differs from this one when the look changes.
    changeRendered(m_bgStyle, look.background);
    m_colorStyle = look.textColor;
    IWindow::render(shifted, state);
    Label::render(shifted, state);
    look.mask->render(shifted + getPosition(), getSize(), state);
}

void TabButton::onTouchEnd(Point /*point*/)
{
    setCheckState(true);
    dispatchEvent(ButtonEvent(ButtonEvent::BUTTON_CLICKED));
}
