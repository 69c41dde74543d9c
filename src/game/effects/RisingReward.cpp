#include "game/effects/RisingReward.h"

#include "game/effects/UiAnimationUtil.h"
#include "ui/IWindow.h"
#include "ui/action/ActionEvent.h"

void RisingReward::play(IWindow& window, Point start)
{
    constexpr float kQuickRise = 40;
    constexpr float kSlowRise = 80;

    // First, or the old rise would hide the window that the new one has just shown.
    m_rise.cancel();
    IAction* rise = m_rise.run(UiAnimationUtil::actRisingReward(&window, start, 0, kQuickRise, kSlowRise));
    for (const std::string_view end : {ActionEvent::ACTION_STOPPED, ActionEvent::ACTION_ABORTED}) {
        rise->registerEvent(end, &window, [&window, start] {
            window.setVisible(false);
            window.setPosition(start);
            window.setAlpha(1);
        });
    }
}
