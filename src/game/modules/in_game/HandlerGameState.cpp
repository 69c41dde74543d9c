/*
 * Answers questions about the running round from the lists that the handler holds, and makes the
 * small changes to them. Lookups by index go through one bounds check, so an unknown card or ball
 * gives null or a neutral value. Cells are numbered in rows of the full card width even on a 3 x 3
 * card, and daubs sit in one set keyed by card and cell. The player's progress is noted when the
 * summary is reset; until then the getLast getters read the live role.
 */
#include "base/LogUtil.h"
#include "base/Saturating.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/GameDefine.h"

// What HandlerGame knows of the round, apart from how it learns it.

namespace {

constexpr int32_t kNineGridSide = 3;

// Keeps the constness of the container, so const getters hand out const pointers. The pointer
// refers to the element in place and dies when the container reallocates. With three items, index
// 2 gives the last one, while 3 and -1 give null.
template <class Items>
auto* itemAt(Items& items, int32_t index)
{
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<size_t>(index)] : nullptr;
}

bool isNineGrid()
{
    return HandlerRoom::getInstance().getRoomType() == RoomType::NineGrid;
}

bool isOnCard(int32_t line)
{
    return line >= 0 && line < GameDefine::kCardSide;
}

}  // namespace

// Cards

const HandlerGame::CardNumbers* HandlerGame::getCardInfo(int32_t card) const
{
    return itemAt(m_cards, card);
}

int32_t HandlerGame::getCardDataByPos(int32_t card, int32_t row, int32_t col) const
{
    const CardNumbers* numbers = getCardInfo(card);
    // Row and column are checked apart, because a column past the edge would otherwise read a cell
    // of the next row. Cells are unsigned bytes, so -1 can't be mistaken for a number.
    return numbers && isOnCard(row) && isOnCard(col) ? (*numbers)[GameDefine::formatBingoRuleKey(row, col)] : -1;
}

std::optional<HandlerGame::CellPos> HandlerGame::getNumPos(int32_t card, int32_t number) const
{
    const CardNumbers* numbers = getCardInfo(card);
    // Zero is refused up front, since it stands for the free centre and not for a ball.
    for (int32_t cell = 0; numbers && number > 0 && cell < GameDefine::kCardCells; ++cell) {
        // The centre of a full card never matches. On a 3 x 3 card the same cell is row 2, column
        // 2, an ordinary corner that has to be found.
        if ((*numbers)[cell] == number && (cell != GameDefine::kCenterCell || isNineGrid()))
            return CellPos{cell / GameDefine::kCardSide, cell % GameDefine::kCardSide};
    }
    return std::nullopt;
}

bool HandlerGame::modifyCardInfo(int32_t card, const std::vector<CellMove>& moves)
{
    CardNumbers* numbers = itemAt(m_cards, card);
    if (!numbers)
        return false;
    // Moves count in rows of this width, but storage uses full rows. On a 3 x 3 card index 5 is
    // row 1, column 2, which is why the index is split before it is turned into a cell.
    const int32_t side = isNineGrid() ? kNineGridSide : GameDefine::kCardSide;
    for (const auto [index, number] : moves) {
        // A bad index drops only its own move; the others still apply.
        if (index < 0 || index >= side * side)
            continue;
        (*numbers)[GameDefine::formatBingoRuleKey(index / side, index % side)] = static_cast<uint8_t>(number);
        if (number != 0)
            setMarked(GameDefine::formatPrimaryKey(card, index), false);
    }
    LogUtil::debug("modify card info length = %d", moves.size());
    return true;
}

HandlerGame::STATE_GAME HandlerGame::getBingoState(int32_t card) const
{
    const CARD_STATE_tag* record = itemAt(m_cardStates, card);
    return record ? record->state : STATE_GAME::NONE;
}

bool HandlerGame::isPropBingo(int32_t card) const
{
    // The record needs no null check here: a card without one reports NONE and so fails the first
    // test.
    return checkBingoState(card, STATE_GAME::BINGO) && itemAt(m_cardStates, card)->boostBingo;
}

int32_t HandlerGame::getUnBingoCardNum() const
{
    int32_t playing = 0;
    // A card that has no state record yet reports NONE and adds nothing to the count.
    for (int32_t card = 0; card < getNumCards(); ++card)
        playing += checkBingoState(card, STATE_GAME::PLAYING);
    return playing;
}

void HandlerGame::setBingoState(STATE_GAME state)
{
    // Overwrites whole records, so the mark of a boost bingo is cleared too. It changes only
    // records that exist and adds none.
    std::ranges::fill(m_cardStates, CARD_STATE_tag{state, false});
}

void HandlerGame::setBingoState(int32_t card, STATE_GAME state, bool boost)
{
    if (CARD_STATE_tag* record = itemAt(m_cardStates, card))
        *record = {state, boost};
}

bool HandlerGame::CheckBingo(int32_t card) const
{
    // A card that has already won or failed gives false, however its daubs lie.
    if (!getCardInfo(card) || !checkBingoState(card, STATE_GAME::PLAYING))
        return false;
    // Only the three rows count in this room; a full column or diagonal makes no bingo.
    if (isNineGrid()) {
        const auto isFull = [&](int32_t row) {
            return isMarked(card, row, 0) && isMarked(card, row, 1) && isMarked(card, row, 2);
        };
        return isFull(0) || isFull(1) || isFull(2);
    }
    const auto isCovered = [&](const auto& pattern) {
        // The free centre counts as covered without a daub, so a pattern through it needs one daub
        // fewer.
        return std::ranges::all_of(
            pattern, [&](int32_t cell) { return cell == GameDefine::kCenterCell || isMarked(card, cell); });
    };
    // In this room the first card wins by the first pattern alone, while the other cards keep the
    // full set of rules.
    if (card == 0 && HandlerRoom::getInstance().getRoomType() == RoomType::Jackpot)
        return isCovered(GameDefine::BINGO_RULE.front());
    return std::ranges::any_of(GameDefine::BINGO_RULE, isCovered);
}

// Balls

const HandlerGame::BALL_INFO_tag* HandlerGame::getBallInfoByIndex(int32_t index) const
{
    return itemAt(m_balls, index);
}

const HandlerGame::BALL_INFO_tag* HandlerGame::getBallInfoByNumber(int32_t number) const
{
    const auto found = m_play.ballsByNumber.find(number);
    return found != m_play.ballsByNumber.end() ? &found->second : nullptr;
}

bool HandlerGame::UpdateBallInfo()
{
    // The index stops on the last ball instead of running past it. With three balls it goes 0, 1,
    // 2, and the next call returns false and leaves it at 2, ready to move when another ball
    // arrives.
    if (m_play.ballIndex + 1 >= std::ssize(m_balls))
        return false;
    ++m_play.ballIndex;
    return true;
}

bool HandlerGame::isReportEnd() const
{
    return m_balls.empty() || std::ssize(m_balls) == GameDefine::kBallCount;
}

bool HandlerGame::checkHasReported(int32_t col, int32_t number) const
{
    // Number and column must belong to the same ball; a drawn number under the wrong column is not
    // a match.
    return isOnCard(col) && number >= 1 && number <= GameDefine::kBallCount &&
           std::ranges::any_of(m_balls,
                               [&](const BALL_INFO_tag& ball) { return ball.column == col && ball.number == number; });
}

// Daubs

const HandlerGame::MARK_INFO_tag* HandlerGame::getMarkInfo(int32_t index) const
{
    return itemAt(m_play.marks, index);
}

bool HandlerGame::isMarked(int32_t card, int32_t cell) const
{
    return m_marked.contains(GameDefine::formatPrimaryKey(card, cell));
}

bool HandlerGame::isMarked(int32_t card, int32_t row, int32_t col) const
{
    return isMarked(card, GameDefine::formatBingoRuleKey(row, col));
}

void HandlerGame::setMarked(int32_t key, bool marked)
{
    if (marked)
        m_marked.insert(key);
    else
        m_marked.erase(key);
}

// The summary

int32_t HandlerGame::getBoxRewardByType(RewardType type) const
{
    const auto found = m_result.boxRewards.find(type);
    return found != m_result.boxRewards.end() ? found->second.count : 0;
}

void HandlerGame::addSummaryData(int64_t coins, int32_t cash, int32_t boosts)
{
    // Sums stop at the limit of their type instead of wrapping round.
    m_summary.coins = saturating::add(m_summary.coins, coins);
    m_summary.cash = saturating::add(m_summary.cash, cash);
    m_summary.boosts = saturating::add(m_summary.boosts, boosts);
}

void HandlerGame::resetSummaryData()
{
    const HandlerRole& role = HandlerRole::getInstance();
    m_summary = {};
    // This snapshot is what the getLast getters return afterwards, so it must be taken before the
    // round's experience reaches the role.
    m_start = {role.getExp(), role.getMaxExp(), role.getLevel(), role.getCurrNodeLvl(role.getLevel())};
}

void HandlerGame::clearDataAfterSummary()
{
    // Clears just these two counts; ranks, picks left and rewards stay readable.
    m_result.bingoCount = 0;
    m_result.picks = 0;
}

// Experience is 0 at the start of every level, so only the level can tell whether anything was noted.
int64_t HandlerGame::getLastExpInGame() const
{
    return m_start.level != 0 ? m_start.exp : HandlerRole::getInstance().getExp();
}

int64_t HandlerGame::getLastMaxExpInGame() const
{
    // Tests the noted maximum itself, as a maximum of 0 means that nothing was noted.
    return m_start.maxExp != 0 ? m_start.maxExp : HandlerRole::getInstance().getMaxExp();
}

int32_t HandlerGame::getLastRoleLevel() const
{
    return m_start.level != 0 ? m_start.level : HandlerRole::getInstance().getLevel();
}
