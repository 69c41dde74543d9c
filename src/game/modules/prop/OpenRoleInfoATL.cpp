/*
 * Builds the opening animation out of nested timelines. Both tab buttons are lent to a layer, fly
 * from one point to their homes and are handed back to the screen; then the selected page zooms in
 * and its emblem starts. Each part sets its end state in a stop-or-abort handler, so the result
 * doesn't depend on the animation running to its end.
 */
#include "game/modules/prop/OpenRoleInfoATL.h"

#include "game/modules/prop/PanelSpecialAbility.h"
#include "game/modules/prop/UpgradeTab.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"

using namespace act;

namespace {

constexpr float F = GameDefine::SWF_FRAME_TIME;
constexpr float SPA_BTN_FLY_DELAY = 4 * F;
constexpr float TIME_BOOST_FLY = 8 * F;  // The power-ups' tab flies and grows as the boosts' does.
constexpr float TIME_BOOST_SCALE_1 = 8 * F;
constexpr float TIME_BOOST_SCALE_2 = 2 * F;
constexpr float TIME_ALPHA = 2 * F;
constexpr float TIME_SEL_PANEL_SCALE_1 = 3 * F;
constexpr float TIME_SEL_PANEL_SCALE_2 = F;
constexpr float kOvershoot = 1.1f;

}  // namespace

void OpenRoleInfoATL::onBegin()
{
    // The lambda below captures the tab itself, not this local name, so the tab must outlive the
    // timeline.
    UpgradeTab& selected = m_info.powerUpSelected ? *m_info.powerUps : *m_info.boosts;
    addSubTimeLine(fly(*m_info.boosts));
    addSubTimeLine(fly(*m_info.powerUps), nullptr, SPA_BTN_FLY_DELAY);
    then(zoomIn(selected));
    then(atl::call(
        m_info.screen, [&selected] { selected.setEmblemActive(true); }, "OpenRoleInfoATL:StartSelAnimationATL"));
}

engine::Ref<TimeLine> OpenRoleInfoATL::fly(UpgradeTab& tab) const
{
    IWindow* screen = m_info.screen;
    IWindow* layer = m_info.layer;
    IWindow* button = tab.button;
    // In the layer's coordinates, with the button centred on the start: for a start at x 400, a
    // layer at 100 and a button 60 wide, x is 270.
    const Point from = m_info.start - layer->getScreenPosition() - halfOf(button->getSize());
    const Point to = screen->getScreenPosition() + tab.buttonHome - layer->getScreenPosition();

    auto flight = atl::call(screen, [&tab, layer, from] {
        layer->addChild(tab.button);
        tab.button->setPosition(from);
        tab.button->setScale(0);
        tab.button->setVisible(true);
        tab.setEmblemActive(false);
    });
    auto grow = sequence(scaleTo(button, 0, kOvershoot, TIME_BOOST_SCALE_1),
                         scaleTo(button, kOvershoot, 1, TIME_BOOST_SCALE_2));
    flight->addSubTimeLine(atl::play(screen, combine(moveTo(button, from, to, TIME_BOOST_FLY), std::move(grow))));
    // The position comes after the change of parent, because buttonHome is relative to the screen
    // and the flight's points to the layer.
    flight->setOnStopOrAbort([&tab, screen] {
        // Underneath, so that the guide's hint stays on top.
        screen->addChild(tab.button, 0);
        tab.button->setPosition(tab.buttonHome);
        tab.button->setScale(1);
    });
    return flight;
}

engine::Ref<TimeLine> OpenRoleInfoATL::zoomIn(UpgradeTab& tab) const
{
    auto zoom = atl::call(
        m_info.screen,
        [&tab] {
            // Shrunk before the tab is selected, so that the zoom starts from nothing.
            tab.page->setScale(0);
            tab.setSelected(true);
        },
        "OpenRoleInfoATL:SelPanelZoomInATL");
    // The mark fades in over 2 frames, then the page grows to 1.1 in 3 and settles at 1 in 1.
    zoom->addSubTimeLine(atl::play(m_info.screen, sequence(alphaTo(tab.selectionMark, 0, 1, TIME_ALPHA),
                                                           scaleTo(tab.page, 0, kOvershoot, TIME_SEL_PANEL_SCALE_1),
                                                           scaleTo(tab.page, kOvershoot, 1, TIME_SEL_PANEL_SCALE_2))));
    zoom->setOnStopOrAbort([&tab] {
        tab.selectionMark->setAlpha(1);
        tab.page->setScale(1);
    });
    return zoom;
}
