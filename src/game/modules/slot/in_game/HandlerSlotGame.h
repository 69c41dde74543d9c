#pragma once

#include "game/modules/slot/in_game/SlotGrid.h"
#include "game/net/IMsgHandler.h"
#include "protocol/SlotMessages.h"

#include <array>
#include <cstdint>
#include <vector>

/// Raised on HandlerSlotGame.
struct HandlerSlotGameEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(SPIN_RESULT);  ///< All of a spin is known, or it was refused.
    EVENT_ID(EXIT_THEME);
    // These two have a listener, but nothing raises them.
    EVENT_ID(BANKRUPTCY_PROTECT_ADD_CONINS);
    EVENT_ID(OUT_OF_COINS);
};

/// One spin of the reels, from the request to its result, which stays readable until the next spin.
class HandlerSlotGame : public IMsgHandler {
public:
    enum class State { Idle, Requested, AwaitingLines };

    static constexpr int32_t kResultOutOfCoins = 4;
    static constexpr int32_t kNoRow = -1;

    struct WIN_INFO_tag {
        int32_t lineIndex = 0;  ///< From 0.
        int64_t coins = 0;
        std::array<int32_t, SlotGrid::kReels> rows{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow};

        /// The cells that are part of the win, from the left.
        std::vector<SlotGrid::Cell> cells() const;
    };

    static HandlerSlotGame& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;
    void resetState();
    void resetSpinData() { m_spin = {}; }

    bool requestSpin(int32_t lines, int64_t betPerLine);

    State getState() const { return m_state; }
    /// 0 when the reels were spun.
    int32_t getSpinResult() const { return m_spin.result; }
    int64_t getAddCoins() const { return m_spin.coins; }
    int64_t getAddCashs() const { return m_spin.cash; }
    bool hasWon() const { return m_spin.coins > 0 || m_spin.cash > 0; }
    bool isBigWin() const { return m_spin.bigWinCoins > 0; }
    int64_t getBigWinCoins() const { return m_spin.bigWinCoins; }
    bool isJackpotWin() const { return m_spin.jackpot; }
    const std::vector<WIN_INFO_tag>& getWinInfoList() const { return m_spin.wins; }

    // The grid. A cell that it lacks reads as the lowest icon.

    const NetIcon& getIconInfo(int32_t row, int32_t reel) const;
    const std::vector<NetIcon>& getIconInfoList() const { return m_spin.grid; }
    bool hasIcons() const { return !m_spin.grid.empty(); }
    /// The first icon along the pay line that is not wild; 0 when all are.
    int32_t getIconIdOnLine(int32_t line) const;

    /// The length, in reels, of the longest win with a high icon.
    int32_t getNumHighRateWinIcons() const { return m_spin.highRateReels; }
    bool isHighRateWinIcon(int32_t row, int32_t reel) const;

    /// Whether the reels stop on another grid, some of whose cells then turn wild.
    bool isWildSpeci() const { return !m_spin.gridBeforeWilds.empty(); }
    const NetIcon& getWildSpecialIconInfo(int32_t row, int32_t reel) const;
    /// Whether the whole reel ends up wild.
    bool isWildSpecialNodeIcon(int32_t reel) const;

    // No message fills these yet.

    int64_t getBrokeProectCoin() const { return m_spin.bankruptcyCoins; }
    int32_t getBrokeProtectNoticeType() const { return m_spin.bankruptcyNotice; }
    bool isItemSpeci() const { return m_spin.hasItem; }
    SlotGrid::Cell getItemSpeciIconInfo() const { return m_spin.itemCell; }

    void onStartSpinReturn(const MsgSlotSpinAck& message);
    void onBigWin(const MsgSlotBigWin& message);
    void onMsgSpeciThemeIconInfo(const MsgSlotSpecithemeIcon& message);
    void onSpinRewardLineReturn(const MsgSlotSpinRewardLine& message);

private:
    struct Spin {
        int32_t result = 0;
        int64_t coins = 0;
        int64_t cash = 0;
        int64_t bigWinCoins = 0;
        bool jackpot = false;
        std::vector<NetIcon> grid;
        std::vector<NetIcon> gridBeforeWilds;
        std::vector<WIN_INFO_tag> wins;
        std::array<bool, SlotGrid::kCellCount> highRate{};
        int32_t highRateReels = 0;
        int64_t bankruptcyCoins = 0;
        int32_t bankruptcyNotice = 0;
        bool hasItem = false;
        SlotGrid::Cell itemCell;
    };

    void addWin(const MsgSlotSpinRewardLine::_ST_REWARD_LINE& line);
    void markHighRate(const WIN_INFO_tag& win);
    void onLeaveTheme();

    State m_state = State::Idle;
    Spin m_spin;
};
