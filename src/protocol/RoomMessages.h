#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/RoomType.h"

// The bingo room as a place: entering and leaving, buying cards, who is there, and the stake bet.

/// Asks to enter a room.
struct MsgEnterRoom final : ServerMsg<MsgEnterRoom, 1015> {
    int32_t roomId = 0;

    void fields(auto& io) { io(roomId); }
};

/// The room as the player finds it.
struct MsgEnterRoomAck final : ServerMsg<MsgEnterRoomAck, 1016> {
    uint32_t result = 0;    ///< 0 entered.
    int32_t cardPrice = 1;  ///< In cash.
    int32_t countDown = 0;  ///< Seconds to the next round; below 1 while a round runs.
    int32_t bingosLeft = 0;
    int32_t roomId = 0;
    RoomType roomType{};
    uint8_t showRules = 1;  ///< Whether to open a special room's rules.

    void fields(auto& io) { io(result, cardPrice, countDown, bingosLeft, roomId, roomType, showRules); }
};

/// Asks to leave the room.
struct MsgLeaveRoom final : ServerMsg<MsgLeaveRoom, 1017> {
    int32_t roomId = 0;

    void fields(auto& io) { io(roomId); }
};

/// Whether the player left.
struct MsgLeaveRoomAck final : ServerMsg<MsgLeaveRoomAck, 1018> {
    uint32_t result = 0;  ///< 0 left.
    int32_t roomId = 0;

    void fields(auto& io) { io(result, roomId); }
};

/// Buys cards for the next round.
struct MsgBuyCard final : ServerMsg<MsgBuyCard, 1019> {
    int32_t cardCount = 0;

    void fields(auto& io) { io(cardCount); }
};

/// Whether they were bought.
struct MsgBuyCardAck final : ServerMsg<MsgBuyCardAck, 1020> {
    uint32_t result = 0;  ///< 0 bought, 2 not enough cash, otherwise failed.

    void fields(auto& io) { io(result); }
};

/// The room's phase, whenever it or the number of bingos left changes.
struct MsgRoomState final : ServerMsg<MsgRoomState, 1030> {
    enum class State : uint32_t {
        CountDown = 0,
        Running = 1,
    };

    uint64_t unused = 0;
    State state{};
    int32_t countDown = 0;  ///< Seconds.
    int32_t bingosLeft = 0;

    void fields(auto& io) { io(unused, state, countDown, bingosLeft); }
};

/// Who is in the room.
struct MsgPlayerList final : ServerMsg<MsgPlayerList, 1072> {
    enum class Kind : uint32_t {
        Replace = 0,
        Arrived = 1,
        Left = 2,
        Append = 3,
    };

    struct stInfo {
        uint64_t playerId = 0;
        int32_t headId = 0;

        void fields(auto& io) { io(playerId, headId); }
    };

    Kind kind{};
    uint64_t value = 0;  ///< Only handed on with the arrival event.
    std::vector<stInfo> players;

    void fields(auto& io) { io(kind, value, wire::list<uint32_t>(players)); }
};

/// The bets on offer: a bingo within the ball limit wins.
struct MsgStakeBetRoomCfg final : ServerMsg<MsgStakeBetRoomCfg, 1108> {
    int32_t roomId = 0;
    uint8_t ballLimit = 0;
    std::map<int32_t, int32_t> bets;  ///< Bet to reward.

    void fields(auto& io) { io(roomId, ballLimit, wire::map<uint8_t, wire::Repeat::LastWins>(bets)); }
};

/// Places a bet on the round that has begun.
struct MsgStakeBetReq final : ServerMsg<MsgStakeBetReq, 1109> {
    uint8_t ballLimit = 0;
    uint16_t bet = 0;  ///< In cash.

    void fields(auto& io) { io(ballLimit, bet); }
};

/// Whether the bet stands.
struct MsgStakeBetAck final : ServerMsg<MsgStakeBetAck, 1110> {
    uint8_t result = 0;  ///< 1 accepted.

    void fields(auto& io) { io(result); }
};

/// How the bet ended.
struct MsgStakeBetReward final : ServerMsg<MsgStakeBetReward, 1111> {
    uint8_t won = 0;  ///< 1 for yes.
    uint16_t bet = 0;
    uint16_t reward = 0;

    void fields(auto& io) { io(won, bet, reward); }
};
