#pragma once

#include "protocol/BasicMsg.h"

// Stages played against the house. The game decodes these messages but never exchanges them.

/// Something happened on a card.
struct MsgPveCardEvent final : ServerMsg<MsgPveCardEvent, 1085> {
    std::array<uint8_t, 7> values{0, 1};

    void fields(auto& io) { io(values); }
};

/// Asks to enter a stage.
struct MsgPveEnterStageReq final : ServerMsg<MsgPveEnterStageReq, 1086> {
    uint8_t stage = 0;

    void fields(auto& io) { io(stage); }
};

/// Whether the player entered.
struct MsgPveEnterStageAck final : ServerMsg<MsgPveEnterStageAck, 1087> {
    uint8_t result = 0;  ///< 0 entered; 1 and 2 refused.
    uint8_t extra = 0;
    uint16_t countDown = 0;  ///< Seconds.
    uint16_t lives = 0;

    void fields(auto& io) { io(result, extra, countDown, lives); }
};

/// The stage begins.
struct MsgPveStageStart final : ServerMsg<MsgPveStageStart, 1088> {
    uint8_t stage = 0;
    uint16_t seconds = 0;

    void fields(auto& io) { io(stage, seconds); }
};

/// The stage is over.
struct MsgPveStageOver final : ServerMsg<MsgPveStageOver, 1089> {
    uint8_t stage = 0;

    void fields(auto& io) { io(stage); }
};

/// Asks for the next ball.
struct MsgPveNextBallReq final : ServerMsg<MsgPveNextBallReq, 1090> {
    uint8_t unused = 0;

    void fields(auto& io) { io(unused); }
};

/// The answer.
struct MsgPveNextBallAck final : ServerMsg<MsgPveNextBallAck, 1091> {
    uint8_t result = 0;  ///< 2 restarts the stage's timer.
    uint8_t extra = 0;
    uint16_t seconds = 0;

    void fields(auto& io) { io(result, extra, seconds); }
};

/// Cells of a card have new numbers.
struct MsgPveGridMove final : ServerMsg<MsgPveGridMove, 1092> {
    struct ST_MOVE {
        uint8_t unused1 = 0;
        uint8_t cell = 0;    ///< Counted row by row.
        uint8_t number = 0;  ///< Anything but 0 also clears the cell's daub.
        std::array<uint8_t, 2> unused2{};

        void fields(auto& io) { io(unused1, cell, number, unused2); }
    };

    uint8_t card = 0;
    std::vector<ST_MOVE> moves;

    void fields(auto& io)
    {
        auto moveCount = wire::count<uint16_t>(moves);
        io(moveCount, card, wire::items(moveCount));
    }
};
