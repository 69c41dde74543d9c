#pragma once

#include "protocol/BasicMsg.h"

// The bonus games that a bingo room or a slot theme awards.

enum class MiniGameType : uint8_t {
    MODEL_OPENCARD = 1,
    MODEL_BUFFER = 2,  ///< The result is a block of bytes for the game's script.
    MODEL_FIND_PAIR = 3,
    MODEL_RESPIN = 4,
};

/// Asks to begin the bonus game that is due.
struct MsgMiniGameEnterReq final : ServerMsg<MsgMiniGameEnterReq, 1093> {
    int32_t themeId = 0;  ///< The bingo room or slot theme.

    void fields(auto& io) { io(themeId); }
};

/// Which game it is.
struct MsgMiniGameEnterAck final : ServerMsg<MsgMiniGameEnterAck, 1094> {
    uint8_t result = 0;  ///< 1 entered.
    MiniGameType gameType{};
    int32_t bet = 1;  ///< The coins that rates multiply.

    void fields(auto& io) { io(result, gameType, bet); }
};

/// Ends the game.
struct MsgMiniGameLeaveReq final : ServerMsg<MsgMiniGameLeaveReq, 1095> {
    int32_t themeId = 0;

    void fields(auto& io) { io(themeId); }
};

/// The game has ended.
struct MsgMiniGameLeaveAck final : ServerMsg<MsgMiniGameLeaveAck, 1096> {
    uint32_t unused = 0;
    uint8_t bonusGamesLeft = 0;

    void fields(auto& io) { io(unused, bonusGamesLeft); }
};

/// Plays one step.
struct MsgMiniGamePlayReq final : ServerMsg<MsgMiniGamePlayReq, 1097> {
    MiniGameType gameType{};
    int32_t themeId = 0;
    int32_t step = 0;  ///< The stage; in find-pair, the card picked.

    void fields(auto& io) { io(gameType, themeId, step); }
};

/// The outcome of a step. Only the record of its game type travels.
struct MsgMiniGamePlayAck final : ServerMsg<MsgMiniGamePlayAck, 1098> {
    struct OpenCard {
        uint8_t result = 0;
        uint8_t nextStage = 0;  ///< 0 when the game is over.
        int32_t totalRate = 0;  ///< The multiple of the bet won so far.
        std::vector<int16_t> rates;

        void fields(auto& io) { io(result, nextStage, totalRate, wire::list<uint16_t>(rates)); }
    };

    struct Buffer {
        static constexpr size_t kMaxDataSize = 1024;

        uint8_t result = 0;
        uint8_t unused = 0;
        int32_t totalWin = 0;       ///< In coins.
        std::vector<uint8_t> data;  ///< For the script. More than `kMaxDataSize` bytes travel as none.

        void fields(auto& io) { io(result, unused, totalWin, wire::bytes<uint16_t>(data, kMaxDataSize)); }
    };

    struct FindPair {
        uint8_t result = 0;
        uint8_t index = 0;
        uint8_t extra = 0;
        uint16_t remainingSeconds = 0;
        uint16_t percent = 0;
        int32_t pairValue = 0;

        void fields(auto& io) { io(result, index, extra, remainingSeconds, percent, pairValue); }
    };

    struct Respin {
        uint8_t unused = 0;
        int16_t wildPosition = 0;  ///< The cell of the wild won, or -1.
        std::array<uint8_t, 2> values{};
        std::array<int32_t, 3> results{};
        std::vector<uint8_t> icons;  ///< The grid, row by row.

        void fields(auto& io) { io(unused, wildPosition, values, results, wire::list<uint16_t>(icons)); }
    };

    MiniGameType gameType{};
    OpenCard openCard;
    Buffer buffer;
    FindPair findPair;
    Respin respin;

    void fields(auto& io)
    {
        io(gameType);
        switch (gameType) {
        case MiniGameType::MODEL_OPENCARD: io(openCard); break;
        case MiniGameType::MODEL_BUFFER: io(buffer); break;
        case MiniGameType::MODEL_FIND_PAIR: io(findPair); break;
        case MiniGameType::MODEL_RESPIN: io(respin); break;
        }
    }
};

/// How near the next bonus game is.
struct MsgMiniGameBingoTimes final : ServerMsg<MsgMiniGameBingoTimes, 1099> {
    int32_t times = 0;  ///< When it changes, the count is shown at once.
    uint8_t bingoCount = 0;
    uint8_t neededCount = 0;

    void fields(auto& io) { io(times, bingoCount, neededCount); }
};
