/*
 * Keeps the card indexes in display order and slides panels to match when a card is sent to the
 * last place. The order changes as soon as a slide is built, so lookups give the new places while
 * the panels are still moving. Cards sent during a slide wait in a queue, and the end of the slide
 * schedules an update that takes them up in turn.
 */
#include "game/modules/in_game/CardSwitch.h"

#include "base/LogUtil.h"
#include "game/modules/in_game/PanelBingo.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"

#include <numeric>

namespace {

constexpr int32_t kCardsInView = 2;
constexpr float kSlideTime = 0.2f;

}  // namespace

void CardSwitch::setCardNum(int32_t count)
{
    m_slide.cancel();
    m_queue.clear();
    m_order.resize(static_cast<size_t>(std::max(count, 0)));
    std::iota(m_order.begin(), m_order.end(), 0);
}

int32_t CardSwitch::getSortIndexByCardIndex(int32_t card) const
{
    const auto found = std::ranges::find(m_order, card);
    return found == m_order.end() ? -1 : static_cast<int32_t>(found - m_order.begin());
}

int32_t CardSwitch::getSortIndex(int32_t position) const
{
    return position >= 0 && position < std::ssize(m_order) ? m_order[static_cast<size_t>(position)] : 0;
}

PanelBingo* CardSwitch::getPanelBingo(int32_t card) const
{
    return card >= 0 && card < std::ssize(m_cards) ? m_cards[static_cast<size_t>(card)] : nullptr;
}

bool CardSwitch::hasPlayingCardBehind(int32_t position) const
{
    // Positions 0 and 1 are in view already, so the search starts no earlier than 2. For position
    // 0 it starts at 2, for position 3 at 4, and for the last position the range is empty and the
    // answer is false.
    return std::any_of(m_order.begin() + std::max(position + 1, kCardsInView), m_order.end(), [](int32_t card) {
        return HandlerGame::getInstance().checkBingoState(card, HandlerGame::STATE_GAME::PLAYING);
    });
}

void CardSwitch::playSwitchCardAct(int32_t card)
{
    // With a panel for each index in the order, the lookups below stay within m_cards.
    if (std::ssize(m_order) <= kCardsInView || m_cards.size() < m_order.size())
        return;
    if (m_slide.isActive()) {
        LogUtil::error("cache switch card, cardIndex = %d", card);
        m_queue.push_back(card);
        return;
    }
    const int32_t position = getSortIndexByCardIndex(card);
    if (position < 0 || !hasPlayingCardBehind(position))
        return;

    // The card jumps to the last place, which the slides leave free. This needs the old order, so
    // it comes before the rotation.
    getPanelBingo(card)->setPosition(getPanelBingo(m_order.back())->getPosition());
    const auto place = m_order.begin() + position;
    auto slide = act::combine();
    for (auto behind = place + 1; behind != m_order.end(); ++behind) {
        PanelBingo* panel = getPanelBingo(*behind);
        slide->addAction(
            act::moveTo(panel, panel->getPosition(), panel->getPosition() - Point{m_gap.width, 0}, kSlideTime));
    }
    // With the order 0, 1, 2, 3, sending card 1 gives 0, 2, 3, 1.
    std::rotate(place, place + 1, m_order.end());

    slide->setActionFlag(IAction::FLAG_PROTECTED, true);
    m_slide.run(std::move(slide))->registerEvent(ActionEvent::ACTION_STOPPED, this, [this] {
        UiSystem::getInstance().scheduleUpdateOnce(0, this, &CardSwitch::playQueued);
    });
}

void CardSwitch::playQueued()
{
    // A card that need not move starts no slide whose end would serve the next.
    while (!m_queue.empty() && !m_slide.isActive()) {
        const int32_t card = m_queue.front();
        m_queue.pop_front();
        playSwitchCardAct(card);
    }
}
