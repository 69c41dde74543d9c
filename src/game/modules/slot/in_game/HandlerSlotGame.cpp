/*
 * Takes one spin from request to result as the server's messages come in. requestSpin clears the
 * last spin and sends the bet; the acknowledgement brings the winnings and the grid, big win and
 * wild messages may add to them, and the reward lines close the spin and raise SPIN_RESULT.
 * m_state goes from Idle through Requested and AwaitingLines back to Idle, or straight back when
 * the spin is refused. Entering or leaving a theme clears both the spin and the state.
 */
#include "game/modules/slot/in_game/HandlerSlotGame.h"

#include "base/Assert.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/slot/HandlerTheme.h"

#include <algorithm>

namespace {

const NetIcon& iconAt(const std::vector<NetIcon>& grid, int32_t row, int32_t reel)
{
    // The grid's length comes from the server, so the index is checked against it too; a short or
    // empty grid yields ICON_ID_LOW1 instead of a read past the end. The fallback is static
    // because a reference to it is returned.
    static constexpr NetIcon kFallback{.iconId = GameDefine::ICON_ID_LOW1};
    const bool present = SlotGrid::contains(row, reel) && SlotGrid::indexOf(row, reel) < std::ssize(grid);
    return present ? grid[SlotGrid::indexOf(row, reel)] : kFallback;
}

bool isPayLine(int32_t line)
{
    return line >= 0 && line < GameDefine::MAX_LINE;
}

}  // namespace

std::vector<SlotGrid::Cell> HandlerSlotGame::WIN_INFO_tag::cells() const
{
    std::vector<SlotGrid::Cell> found;
    for (int32_t reel = 0; reel < SlotGrid::kReels; ++reel) {
        if (rows[reel] != kNoRow)
            found.push_back({rows[reel], reel});
    }
    return found;
}

HandlerSlotGame& HandlerSlotGame::getInstance()
{
    static HandlerSlotGame instance;
    return instance;
}

bool HandlerSlotGame::initialize()
{
    subscribeMessage(this, &HandlerSlotGame::onStartSpinReturn);
    subscribeMessage(this, &HandlerSlotGame::onSpinRewardLineReturn);
    subscribeMessage(this, &HandlerSlotGame::onBigWin);
    subscribeMessage(this, &HandlerSlotGame::onMsgSpeciThemeIconInfo);
    HandlerTheme& theme = HandlerTheme::getInstance();
    theme.registerEvent(HandlerThemeEvent::ENTER_THE_THEME, this, &HandlerSlotGame::resetState);
    theme.registerEvent(HandlerThemeEvent::LEAVE_THE_THEME, this, &HandlerSlotGame::onLeaveTheme);
    return reset();
}

bool HandlerSlotGame::reset()
{
    resetState();
    return true;
}

void HandlerSlotGame::resetState()
{
    resetSpinData();
    m_state = State::Idle;
}

void HandlerSlotGame::onLeaveTheme()
{
    // Cleared before the event, so its listeners already find the state Idle and no wins.
    resetState();
    dispatchEvent(HandlerSlotGameEvent(HandlerSlotGameEvent::EXIT_THEME));
}

// The return value is true in every case; a refusal comes later, as SPIN_RESULT with a nonzero
// getSpinResult.
bool HandlerSlotGame::requestSpin(int32_t lines, int64_t betPerLine)
{
    GAME_ASSERT(m_state == State::Idle);
    resetSpinData();
    sendMessage(MsgSlotSpinReq::of(HandlerTheme::getInstance().getCurrThemeId(), static_cast<uint16_t>(lines),
                                   static_cast<int32_t>(betPerLine)));
    m_state = State::Requested;
    return true;
}

void HandlerSlotGame::onStartSpinReturn(const MsgSlotSpinAck& message)
{
    GAME_ASSERT(m_state == State::Requested);
    m_spin.result = message.result;
    if (message.result != 0) {
        m_state = State::Idle;
        dispatchEvent(HandlerSlotGameEvent(HandlerSlotGameEvent::SPIN_RESULT));
        if (message.result == kResultOutOfCoins)
            DialogExchangeCurrency::getInstance().show();
        return;
    }

    const int32_t cash = std::max(message.cashWon, 0);
    m_spin.coins = std::max(message.coinsWon, 0);
    m_spin.cash = cash;
    HandlerRole::getInstance().setAddCoinsForDisplay(m_spin.coins, true);
    HandlerRole::getInstance().setAddCashsForDisplay(cash, true);
    m_spin.grid = message.grid;
    m_state = State::AwaitingLines;
}

void HandlerSlotGame::onBigWin(const MsgSlotBigWin& message)
{
    GAME_ASSERT(m_state == State::AwaitingLines);
    m_spin.bigWinCoins = message.coins;
}

void HandlerSlotGame::onMsgSpeciThemeIconInfo(const MsgSlotSpecithemeIcon& message)
{
    // A grid that is not whole would stop the reels on icons that the server never named. Without it the reels stop
    // on the spin's own grid and no special wild plays.
    if (message.gridBeforeWilds.size() == SlotGrid::kCellCount)
        m_spin.gridBeforeWilds = message.gridBeforeWilds;
}

void HandlerSlotGame::onSpinRewardLineReturn(const MsgSlotSpinRewardLine& message)
{
    GAME_ASSERT(m_state == State::AwaitingLines);
    for (const auto& line : message.lines)
        addWin(line);
    // Back to Idle before the event, since requestSpin asserts Idle and a listener may want to
    // spin again from inside it.
    m_state = State::Idle;
    dispatchEvent(HandlerSlotGameEvent(HandlerSlotGameEvent::SPIN_RESULT));
}

void HandlerSlotGame::addWin(const MsgSlotSpinRewardLine::_ST_REWARD_LINE& line)
{
    WIN_INFO_tag win{.lineIndex = line.lineNumber - 1, .coins = line.coins};
    if (!isPayLine(win.lineIndex))
        return;
    for (const auto [row, reel] : line.cells) {
        if (!SlotGrid::contains(row, reel))
            continue;
        // There is one row per reel, so a second cell on the same reel replaces the first. The
        // jackpot test reads the grid that onStartSpinReturn stored.
        win.rows[reel] = row;
        m_spin.jackpot |= getIconInfo(row, reel).iconId == SlotGrid::kJackpotIcon;
    }
    markHighRate(win);
    m_spin.wins.push_back(win);
}

void HandlerSlotGame::markHighRate(const WIN_INFO_tag& win)
{
    int32_t length = 0;
    int32_t lastPlainIcon = GameDefine::ICON_ID_INVALID;
    // Counts the reels won without a gap from the left: rows of 1, 1, 0, -1, 2 give a length of 3,
    // and the last reel is left out.
    for (; length < SlotGrid::kReels && win.rows[length] != kNoRow; ++length) {
        const int32_t icon = getIconInfo(win.rows[length], length).iconId;
        // Icons outside this range leave the last plain one in force, and that one decides whether
        // the win is high.
        if (icon >= GameDefine::ICON_ID_LOW1 && icon <= GameDefine::ICON_ID_HIGH5)
            lastPlainIcon = icon;
    }
    if (lastPlainIcon < GameDefine::ICON_ID_HIGH1)
        return;
    for (int32_t reel = 0; reel < length; ++reel)
        m_spin.highRate[SlotGrid::indexOf(GameDefine::LINES[win.lineIndex][reel], reel)] = true;
    m_spin.highRateReels = std::max(m_spin.highRateReels, length);
}

const NetIcon& HandlerSlotGame::getIconInfo(int32_t row, int32_t reel) const
{
    return iconAt(m_spin.grid, row, reel);
}

const NetIcon& HandlerSlotGame::getWildSpecialIconInfo(int32_t row, int32_t reel) const
{
    return iconAt(m_spin.gridBeforeWilds, row, reel);
}

int32_t HandlerSlotGame::getIconIdOnLine(int32_t line) const
{
    // The line is tested in the loop condition, so an invalid one never indexes LINES and falls
    // through to ICON_ID_INVALID.
    for (int32_t reel = 0; isPayLine(line) && reel < SlotGrid::kReels; ++reel) {
        if (const int32_t icon = getIconInfo(GameDefine::LINES[line][reel], reel).iconId;
            icon != GameDefine::ICON_ID_WILD)
            return icon;
    }
    return GameDefine::ICON_ID_INVALID;
}

bool HandlerSlotGame::isHighRateWinIcon(int32_t row, int32_t reel) const
{
    return SlotGrid::contains(row, reel) && m_spin.highRate[SlotGrid::indexOf(row, reel)];
}

bool HandlerSlotGame::isWildSpecialNodeIcon(int32_t reel) const
{
    // All three rows must be wild; a cell that the grid lacks reads as ICON_ID_LOW1 and breaks the
    // match.
    return std::ranges::all_of(std::array{0, 1, 2},
                               [&](int32_t row) { return getIconInfo(row, reel).iconId == GameDefine::ICON_ID_WILD; });
}
