#pragma once

#include "protocol/BasicMsg.h"

// The slot machines: the list of themes, entering and leaving one, and the spins.

/// One cell of the 3 by 5 grid.
struct NetIcon {
    uint8_t unused = 0;
    uint8_t iconId = 0;  ///< 11 is the wild, 14 the jackpot.

    void fields(auto& io) { io(unused, iconId); }
};

/// Where a cell is. Nothing on the wire keeps it inside the grid.
struct CNetPos {
    uint8_t row = 0;
    uint8_t reel = 0;

    void fields(auto& io) { io(row, reel); }
};

/// Every slot theme. It comes unasked.
struct MsgSlotThemeList final : ServerMsg<MsgSlotThemeList, 2001> {
    static constexpr uint32_t kEntered = 0x100;
    static constexpr uint32_t kUnlocked = 0x200;

    struct CNetThemeInfo {
        int32_t themeId = 0;
        uint32_t flags = 0;     ///< `kEntered`, `kUnlocked`.
        int8_t unlockType = 0;  ///< 1 by a social login; 3 never pre-loaded or picked.
        int32_t miniGameId = 0;
        int32_t resourceId = 0;  ///< Names the theme's packages and pictures.
        int32_t unlockLevel = 0;
        uint8_t kind = 0;  ///< 4 shows lightning on bets above 9.
        uint8_t showIntroduction = 0;
        uint32_t extra = 0;

        void fields(auto& io)
        {
            io(themeId, flags, unlockType, miniGameId, resourceId, unlockLevel, kind, showIntroduction, extra);
        }
    };

    int32_t lastEnteredThemeId = 0;
    std::vector<CNetThemeInfo> themes;

    void fields(auto& io)
    {
        auto themeCount = wire::count<uint16_t>(themes);
        io(themeCount, lastEnteredThemeId, wire::items(themeCount));
    }
};

/// A theme has been entered for the first time.
struct MsgSlotThemeEnterInfoUp final : ServerMsg<MsgSlotThemeEnterInfoUp, 2002> {
    int32_t themeId = 0;
    uint8_t enterInfo = 0;

    void fields(auto& io) { io(themeId, enterInfo); }
};

/// A theme has been unlocked.
struct MsgSlotThemeLockUp final : ServerMsg<MsgSlotThemeLockUp, 2003> {
    int32_t themeId = 0;
    uint8_t unused = 0;

    void fields(auto& io) { io(themeId, unused); }
};

/// The themes that the lobby puts first.
struct MsgSlotRecommendTheme final : ServerMsg<MsgSlotRecommendTheme, 2018> {
    std::vector<int16_t> themeIds;

    void fields(auto& io) { io(wire::list<uint16_t>(themeIds)); }
};

/// The state of the theme being played.
struct MsgSlotSyncThemeInfo final : ServerMsg<MsgSlotSyncThemeInfo, 2005> {
    int32_t themeId = 0;
    int16_t defaultLines = 0;
    int16_t defaultBet = 0;
    int16_t freeSpinsLeft = 0;
    uint8_t bonusGamesLeft = 0;

    void fields(auto& io) { io(themeId, defaultLines, defaultBet, freeSpinsLeft, bonusGamesLeft); }
};

/// Asks to enter a theme.
struct MsgSlotEnterThemeReq final : ServerMsg<MsgSlotEnterThemeReq, 2008> {
    int32_t themeId = 0;

    void fields(auto& io) { io(themeId); }
};

/// The theme's bets and pay table.
struct MsgSlotEnterThemeAck final : ServerMsg<MsgSlotEnterThemeAck, 2009> {
    struct IconInfo {
        int32_t iconId = 0;
        std::array<int16_t, 5> pays{};  ///< Entry k is the pay for k + 1 in a line.

        void fields(auto& io) { io(iconId, pays); }
    };

    int32_t themeId = 0;
    uint8_t result = 0;  ///< 0 entered.
    int32_t unlockLevel = 0;
    int16_t maxLines = 0;
    int32_t unused = 0;
    int16_t defaultLines = 0;
    int32_t defaultBet = 0;  ///< One of `bets`.
    int16_t freeSpinsLeft = 0;
    uint8_t fixedBet = 0;       ///< 1 fixes lines and bet at their maximum.
    std::vector<int32_t> bets;  ///< Coins per line, ascending.
    std::vector<IconInfo> icons;

    void fields(auto& io)
    {
        io(themeId, result, unlockLevel, maxLines, unused, defaultLines, defaultBet, freeSpinsLeft, fixedBet,
           wire::list<uint16_t>(bets), wire::list<uint16_t>(icons));
    }
};

/// Asks to leave the theme.
struct MsgSlotLeaveThemeReq final : ServerMsg<MsgSlotLeaveThemeReq, 2010> {
    int32_t themeId = 0;

    void fields(auto& io) { io(themeId); }
};

/// Whether the player left.
struct MsgSlotLeaveThemeAck final : ServerMsg<MsgSlotLeaveThemeAck, 2011> {
    uint8_t result = 0;  ///< 0 left.
    uint32_t unused = 0;

    void fields(auto& io) { io(result, unused); }
};

/// Spins the reels.
struct MsgSlotSpinReq final : ServerMsg<MsgSlotSpinReq, 2012> {
    int32_t themeId = 0;
    uint16_t lines = 0;
    int32_t bet = 0;  ///< Per line.

    void fields(auto& io) { io(themeId, lines, bet); }
};

/// Where the reels stop. On success `MsgSlotBigWin` may follow, and `MsgSlotSpinRewardLine` does.
struct MsgSlotSpinAck final : ServerMsg<MsgSlotSpinAck, 2013> {
    uint8_t result = 0;  ///< 0 spun; 4 not enough coins, which opens the exchange.
    int32_t coinsWon = 0;
    int32_t cashWon = 0;
    uint8_t rows = 0;
    uint8_t reels = 0;
    std::vector<NetIcon> grid;  ///< Row by row.

    void fields(auto& io) { io(result, coinsWon, cashWon, rows, reels, wire::list<uint16_t>(grid)); }
};

/// The winning lines, if any. It ends the spin.
struct MsgSlotSpinRewardLine final : ServerMsg<MsgSlotSpinRewardLine, 2014> {
    struct _ST_REWARD_LINE {
        uint8_t lineNumber = 0;  ///< From 1.
        int32_t coins = 0;
        std::vector<CNetPos> cells;

        void fields(auto& io) { io(lineNumber, coins, wire::list<uint16_t>(cells)); }
    };

    std::vector<_ST_REWARD_LINE> lines;

    void fields(auto& io) { io(wire::list<uint16_t>(lines)); }
};

/// The spin is a big win.
struct MsgSlotBigWin final : ServerMsg<MsgSlotBigWin, 2015> {
    uint32_t unused = 0;
    int64_t coins = 0;

    void fields(auto& io) { io(unused, coins); }
};

/// The theme's bets after a level-up.
struct MsgSlotBetInfo final : ServerMsg<MsgSlotBetInfo, 2016> {
    std::vector<int32_t> bets;  ///< Coins per line, ascending.

    void fields(auto& io) { io(wire::list<uint16_t>(bets)); }
};

/// The sum of a run of free spins.
struct MsgSlotFreespinEnd final : ServerMsg<MsgSlotFreespinEnd, 2017> {
    int16_t spinsPlayed = 0;
    int32_t coinsWon = 0;

    void fields(auto& io) { io(spinsPlayed, coinsWon); }
};

/// How many special icons start what.
struct MsgSlotThemeSpeciIcon final : ServerMsg<MsgSlotThemeSpeciIcon, 2019> {
    int16_t bonusIconCount = 0;    ///< On an active line, for the bonus game.
    int16_t scatterIconCount = 0;  ///< Anywhere, for free spins.
    int16_t extra1 = 0;
    uint32_t extra2 = 0;

    void fields(auto& io) { io(bonusIconCount, scatterIconCount, extra1, extra2); }
};

/// This spin has special wilds.
struct MsgSlotSpecithemeIcon final : ServerMsg<MsgSlotSpecithemeIcon, 2034> {
    uint32_t unused1 = 0;
    std::array<uint8_t, 2> unused2{};
    std::vector<NetIcon> gridBeforeWilds;  ///< Row by row.

    void fields(auto& io) { io(unused1, unused2, wire::list<uint8_t>(gridBeforeWilds)); }
};
