/*
 * Slides a panel between its layout place and a sideways offset, with the button locked until the
 * slide has settled.
 */
#include "game/modules/game_events/red_gem/SlidingPanel.h"

#include "ui/IWindow.h"
#include "ui/action/Actions.h"

void SlidingPanel::bind(IWindow& panel, float closedOffset)
{
    m_panel = &panel;
    m_openPlace = panel.getPosition();
    m_closedOffset = closedOffset;
    m_button = panel.requireChild("m_Button1");
    m_button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &SlidingPanel::toggle);
}

void SlidingPanel::toggle()
{
    m_open = !m_open;
    m_button->setEnable(false);
    // Counted from the stored open place, so repeated toggles cannot drift.
    const Point to = m_openPlace + Point{m_open ? 0 : m_closedOffset, 0};
    m_slide.run(act::sequence(act::moveTo(m_panel, m_panel->getPosition(), to, 0.1f), act::call([this] { settle(); })));
}

void SlidingPanel::close()
{
    if (m_open)
        toggle();
}

void SlidingPanel::openAtOnce()
{
    m_slide.cancel();
    m_open = true;
    m_panel->setPosition(m_openPlace);
    settle();
}

/// The button's arrow points the way that the panel will go next.
void SlidingPanel::settle()
{
    // With an offset of 300, an open panel goes right next (true == false) and a closed one left
    // (false == false).
    const bool goesLeft = m_open == (m_closedOffset < 0);
    m_button->setBgStyle(goesLeft ? "bs_formal_btn_h11" : "bs_formal_btn_h08");
    m_button->setEnable(true);
}
