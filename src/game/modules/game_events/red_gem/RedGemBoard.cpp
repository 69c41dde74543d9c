/*
 * Shows the board, moves the figure over it and adds up what the figure has picked up. bind has to
 * run first, as the other methods use the widgets it finds. The shown position lives here and may
 * lag behind the handler's: setCurretStep jumps to a position, while walk approaches the next
 * square in small moves. Both collect through pickUp and then redraw the slots beside the figure
 * with setCollect.
 */
#include "game/modules/game_events/red_gem/RedGemBoard.h"

#include "base/Format.h"
#include "base/Saturating.h"
#include "game/utils/StringFormater.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ScrollContainer.h"

#include <algorithm>

namespace {

constexpr float kBoardWidth = 2340;
constexpr float kMaxScroll = 1060;
/// How far from the left edge the figure is kept while the board scrolls.
constexpr float kFigureLead = 300;

// Entry 0 belongs to position 1, as the start has no reward. The list is read from the handler at
// each call, so it follows a new info message.
const std::vector<_ST_REWARD>& boardRewards()
{
    return HandlerRedGem::getInstance().getInfo().board;
}

}  // namespace

void RedGemBoard::bind(ScrollContainer& board)
{
    m_board = &board;
    board.setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    board.setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, false);
    board.setPageSize(board.getSize());
    board.setScrollDuration(0.4f);
    board.setContentSize({kBoardWidth, board.getSize().height});

    for (size_t index = 0; index < m_squares.size(); ++index) {
        IWindow* square = board.requireChild(strformat("m_PictureItem%d", index));
        m_squares[index] = {square, square->requireChild<Picture>("m_Picture12"),
                            square->requireChild<Label>("m_Label1")};
    }
    m_PanelRole = board.requireChild("m_PanelRole");
    // Taken from the layout before the figure first moves; setCurretStep returns to it.
    m_start = m_PanelRole->getPosition();
    for (size_t index = 0; index < m_slots.size(); ++index) {
        IWindow* slot = m_PanelRole->requireChild(strformat("m_PanelItem%d", index));
        m_slots[index] = {slot, slot->requireChild<Picture>("m_Picture1"), slot->requireChild<Label>("m_Label3")};
    }
    hideCarriedRewards();
    m_ContainBroken = board.requireChild("m_ContainBroken");
    m_FailLocation = board.requireChild("m_FailLocation");
}

void RedGemBoard::showRewards(bool shown)
{
    const std::vector<_ST_REWARD>& rewards = boardRewards();
    for (size_t index = 0; index < m_squares.size(); ++index) {
        const Cell& square = m_squares[index];
        // A board list shorter than the row of squares leaves the rest empty.
        const bool filled = shown && index < rewards.size();
        square.icon->setVisible(filled);
        // A single item shows no number.
        square.count->setVisible(filled && rewards[index].count > 1);
        if (filled) {
            square.icon->setPieceInfo(HandlerRedGem::getItemPieceInfo(rewards[index].type, rewards[index].id));
            square.count->setInt(rewards[index].count);
        }
    }
}

void RedGemBoard::setCurretStep(int32_t position)
{
    m_position = std::clamp(position, 0, HandlerRedGem::kGoal);
    const auto passed = static_cast<size_t>(m_position);
    // Collected anew from the start, so repeated calls do not count a reward twice. For position
    // 5, squares 0 to 4 are picked up and the figure stands at square 4.
    m_carried.clear();
    for (size_t square = 0; square < passed; ++square)
        pickUp(square);
    setCollect();
    // The height is that of the start, whatever height the figure had before.
    setRolePos({passed == 0 ? m_start.x : m_squares[passed - 1].window->getPosition().x, m_start.y});
}

RedGemBoard::Step RedGemBoard::walk(float distance)
{
    const auto next = static_cast<size_t>(m_position);
    // Past the last square the figure heads for the place where it falls.
    const bool overTheEdge = next >= m_squares.size();
    const float stop = (overTheEdge ? m_FailLocation : m_squares[next].window)->getPosition().x;
    const Point here = m_PanelRole->getPosition();

    setRolePos({std::min(here.x + distance, stop), here.y});
    // From x 400 with 36 to go and a square at 420, the figure stops at 420 and has reached it;
    // the other 16 are dropped. Landing exactly on the square still counts as under way, and the
    // next call reports it.
    if (here.x + distance <= stop)
        return Step::UNDER_WAY;
    if (overTheEdge)
        return Step::FELL;
    ++m_position;
    pickUp(next);
    setCollect();
    return Step::REACHED_SQUARE;
}

void RedGemBoard::setRolePos(Point position)
{
    m_PanelRole->setPosition(position);
    // The board scrolls to 500 for a figure at x 800. It stays at 0 up to x 300 and at 1060 from x
    // 1360 on.
    m_board->setScrollPosition(std::clamp(position.x - kFigureLead, 0.0f, kMaxScroll), 0);
}

void RedGemBoard::pickUp(size_t square)
{
    m_squares[square].icon->setVisible(false);
    m_squares[square].count->setVisible(false);
    if (square < boardRewards().size()) {
        const _ST_REWARD& reward = boardRewards()[square];
        // Rewards of the same type and id share an entry: two of 50 make one of 100. The sum
        // saturates instead of overflowing.
        auto& carried = m_carried[{reward.type, reward.id}];
        carried = saturating::add(carried, reward.count);
    }
}

void RedGemBoard::setCollect()
{
    hideCarriedRewards();
    auto carried = m_carried.begin();
    // Slots fill from the front without gaps. Kinds beyond the last slot are carried but not
    // shown.
    for (auto slot = m_slots.begin(); slot != m_slots.end() && carried != m_carried.end(); ++slot, ++carried) {
        const auto [type, id] = carried->first;
        slot->icon->setPieceInfo(HandlerRedGem::getItemPieceInfo(type, id));
        slot->count->setText(StringFormater::strFormatCount(carried->second));
        // Keeps the reward type on the slot, for findCarriedRubies to search by.
        slot->window->setCustomData(static_cast<int>(type));
        slot->window->setVisible(true);
    }
}

bool RedGemBoard::showsCarriedRewards() const
{
    // The first slot is filled before the others, so it speaks for all of them.
    return m_slots.front().window->isVisible();
}

Picture* RedGemBoard::findCarriedRubies() const
{
    const auto found = std::ranges::find_if(m_slots, [](const Cell& slot) {
        // A hidden slot may still hold the type of an earlier reward, so visibility is tested too.
        return slot.window->isVisible() && slot.window->getCustomData() == static_cast<int>(RewardType::Ruby);
    });
    return found != m_slots.end() ? found->icon : nullptr;
}

void RedGemBoard::hideCarriedRewards()
{
    // Only the view changes; m_carried keeps its sums until setCurretStep clears them.
    for (const Cell& slot : m_slots)
        slot.window->setVisible(false);
}
