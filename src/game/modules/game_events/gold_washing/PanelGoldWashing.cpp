/*
 * Lays out one card per machine, left to right, in a container that scrolls sideways only when the
 * cards overflow it. The card template and the background are taken out of the loaded layout at
 * attach. The row is then rebuilt from the handler's machine list, at once and again on each
 * EVENT_INIT_MACHINE_LIST.
 */
#include "game/modules/game_events/gold_washing/PanelGoldWashing.h"

#include "ui/widgets/ScrollContainer.h"

#include <algorithm>

bool PanelGoldWashing::postAttachedFromXml()
{
    requireChild("m_PanelRightBar/m_LblHelp")->registerEvent(TouchEvent::TOUCH_EVENT_END, this, [this] {
        dispatchEvent(PanelGoldWashingEvent(PanelGoldWashingEvent::EVENT_SWITCH_HEIP_PANEL));
    });

    m_ScrollContainer = requireChild<ScrollContainer>("m_ScrollContainer");
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, false);
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    m_ScrollContainer->setPageSize(m_ScrollContainer->getSize());
    m_ScrollContainer->setScrollDuration(0.4f);

    auto* card = m_ScrollContainer->requireChild<PanelGoldWashingItem>("m_PanelGoldWashingTemplate");
    // Read before the pool takes the card. The width later serves as the step from one card to the
    // next.
    m_firstCard = makeRect(card->getPosition(), card->getSize());
    m_cards.takeTemplate(card);
    m_PanelBg = detachChild(requireChild("m_PanelBg"));

    HandlerGoldWashing::getInstance().registerEvent(HandlerGoldWashingEvent::EVENT_INIT_MACHINE_LIST, this,
                                                    &PanelGoldWashing::initMachineLst);
    initMachineLst();
    return true;
}

void PanelGoldWashing::onEnterPanel()
{
    m_entered = true;
    for (const auto& card : m_cards.rows())
        card->onEnterScreen();
}

void PanelGoldWashing::onExitPanel()
{
    m_entered = false;
    for (const auto& card : m_cards.rows())
        card->onExitScreen();
}

void PanelGoldWashing::initMachineLst()
{
    // This drops the background too, so it goes back first, ahead of the cards.
    m_ScrollContainer->removeAllChildren();
    m_ScrollContainer->addChild(m_PanelBg.get());

    Point place = m_firstCard.origin();
    for (size_t index = 0;
         const HandlerGoldWashing::MachineInfo& machine : HandlerGoldWashing::getInstance().getMachines()) {
        PanelGoldWashingItem& card = m_cards[index++];
        card.setMachinedId(machine.machineId);
        card.setPosition(place);
        m_ScrollContainer->addChild(&card);
        place.x += m_firstCard.width;
    }
    // A rebuild may bring in cards that have not been told the page is on show; without this they
    // would neither tick nor animate.
    if (m_entered)
        onEnterPanel();

    const Size view = m_ScrollContainer->getSize();
    m_ScrollContainer->setScrollPosition(0, 0);
    // Three cards 300 wide starting at x = 10 end at 910: a view 800 wide gets content of 910 and
    // scrolls, one 1000 wide keeps its own width and does not.
    m_ScrollContainer->setContentSize({std::max(place.x, view.width), view.height});
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL, place.x > view.width);
}
