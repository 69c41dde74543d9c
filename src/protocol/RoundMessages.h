#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

#include <set>

// One bingo round: cards, balls, daubs, claims, chat, and the rewards round it.

/// Joins the round for which the player has bought cards.
struct MsgEnterGameReq final : ServerMsg<MsgEnterGameReq, 1118> {};

/// The round begins.
struct MsgGameStart final : ServerMsg<MsgGameStart, 1021> {
    uint64_t unused = 0;
    int32_t bingosLeft = 0;

    void fields(auto& io) { io(unused, bingosLeft); }
};

/// The player's cards. It may come before or after `MsgGameStart`.
struct MsgCardInfo final : ServerMsg<MsgCardInfo, 1023> {
    struct _ST_CARD_NUM {
        std::array<uint8_t, 25> numbers{};  ///< Row by row; 0 is the free centre.

        void fields(auto& io) { io(wire::block(numbers)); }
    };

    std::vector<_ST_CARD_NUM> cards;

    void fields(auto& io) { io(wire::list<uint32_t>(cards)); }
};

/// Balls that were drawn, oldest first.
struct MsgShowNumber final : ServerMsg<MsgShowNumber, 1024> {
    struct _ST_NUM_INFO {
        uint8_t number = 0;  ///< 1 to 75.
        int32_t kind = 0;    ///< 0 for a plain ball.

        void fields(auto& io) { io(number, kind); }
    };

    uint8_t showRewardBall = 1;
    std::vector<_ST_NUM_INFO> balls;

    void fields(auto& io) { io(showRewardBall, wire::list<uint32_t>(balls)); }
};

/// Daubs a cell.
struct MsgMarkNumber final : ServerMsg<MsgMarkNumber, 1025> {
    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;

    void fields(auto& io) { io(card, row, column); }
};

/// The answer to a daub. It also comes unasked when a boost daubs a cell.
struct MsgMarkNumberAck final : ServerMsg<MsgMarkNumberAck, 1026> {
    uint32_t result = 0;  ///< 0 when the daub counts.
    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;
    int32_t experience = 0;
    uint8_t automatic = 0;  ///< 1 when the server made the daub.

    void fields(auto& io) { io(result, card, row, column, experience, automatic); }
};

/// Claims a bingo.
struct MsgBingo final : ServerMsg<MsgBingo, 1027> {
    int32_t card = 0;

    void fields(auto& io) { io(card); }
};

/// The answer to a claim.
struct MsgBingoAck final : ServerMsg<MsgBingoAck, 1028> {
    int32_t card = 0;
    uint32_t result = 0;  ///< 0 accepted.
    uint64_t unused1 = 0;
    uint32_t unused2 = 0;
    int32_t rank = 0;        ///< The place among the round's bingos.
    uint8_t boostBingo = 0;  ///< Whether a boost made it.

    void fields(auto& io) { io(card, result, unused1, unused2, rank, boostBingo); }
};

/// Someone else has a bingo.
struct MsgBingoByOtherPlayer final : ServerMsg<MsgBingoByOtherPlayer, 1071> {
    uint8_t kind = 0;  ///< 2 for a boost bingo, which is listed with a random head.
    uint64_t unused1 = 0;
    uint64_t playerId = 0;
    uint32_t unused2 = 0;
    uint64_t unused3 = 0;
    uint32_t unused4 = 0;
    int32_t rank = 0;

    void fields(auto& io) { io(kind, unused1, playerId, unused2, unused3, unused4, rank); }
};

/// The round is over; this is what the player got from it.
struct MsgGameOver final : ServerMsg<MsgGameOver, 1022> {
    uint64_t unused1 = 0;
    uint32_t unused2 = 0;
    int32_t bingoCount = 0;
    int32_t cardRewardPicks = 0;  ///< Cards to flip on the card-reward page.
    int32_t coinsWon = 0;
    int32_t cashWon = 0;
    int32_t boostsWon = 0;
    int32_t boxRewardCount = 0;
    int32_t boxCost = 0;
    std::vector<int32_t> bingoRanks;
    int32_t easterEggs = 0;

    void fields(auto& io)
    {
        io(unused1, unused2, bingoCount, cardRewardPicks, coinsWon, cashWon, boostsWon, boxRewardCount, boxCost,
           wire::list<uint32_t>(bingoRanks), easterEggs);
    }
};

/// A chat line, in either direction.
struct MsgTalk final : ServerMsg<MsgTalk, 1044> {
    uint64_t playerId = 0;
    int32_t headId = 0;
    std::string name;
    std::string text;

    void fields(auto& io) { io(playerId, headId, name, text); }
};

/// Flips a card on the card-reward page.
struct MsgCardRewardReq final : ServerMsg<MsgCardRewardReq, 1077> {
    int32_t slot = 0;  ///< 0 to 4.

    void fields(auto& io) { io(slot); }
};

/// What was under it.
struct MsgCardRewardAck final : ServerMsg<MsgCardRewardAck, 1078> {
    using _ST_OTHER_REWARD = _ST_REWARD;

    uint32_t result = 1;  ///< 0 success.
    int32_t slot = 0;
    _ST_REWARD reward;
    int32_t picksLeft = 0;
    std::vector<_ST_OTHER_REWARD> otherRewards;  ///< Under the cards that were not flipped.

    void fields(auto& io) { io(result, slot, reward, picksLeft, wire::list<uint32_t>(otherRewards)); }
};

/// Asks to play on after the last ball.
struct MsgGoonBingoReq final : ServerMsg<MsgGoonBingoReq, 1106> {
    uint8_t choice = 0;  ///< 2 the extra-ball button, 3 the round-over button.

    void fields(auto& io) { io(choice); }
};

/// Not handled by the game.
struct MsgGoonBingoNotify final : ServerMsg<MsgGoonBingoNotify, 1105> {
    std::array<uint8_t, 3> unused1{};
    uint16_t unused2 = 0;

    void fields(auto& io) { io(unused1, unused2); }
};

/// Not handled by the game.
struct MsgGoonBingoAck final : ServerMsg<MsgGoonBingoAck, 1107> {
    uint8_t unused = 0;

    void fields(auto& io) { io(unused); }
};

/// Treasures on the cards of a treasure room.
struct MsgTreasureEvent final : ServerMsg<MsgTreasureEvent, 1104> {
    enum class Kind : uint32_t {
        Placed = 0,  ///< The first entry has been put on its cell.
        PaidOut = 1,
    };

    struct _ST_TREASURE_POS {
        int32_t card = 0;
        int32_t row = 0;
        int32_t column = 0;
        int32_t rewardType = 0;  ///< 1 coins, 2 experience, 3 a boost.
        int32_t amount = 0;
        int32_t boostId = 0;

        void fields(auto& io) { io(card, row, column, rewardType, amount, boostId); }
    };

    Kind kind{};
    std::vector<_ST_TREASURE_POS> treasures;

    void fields(auto& io) { io(kind, wire::list<uint32_t>(treasures)); }
};

/// Opens the round's reward box.
struct MsgBoxRewardReq final : ServerMsg<MsgBoxRewardReq, 1125> {};

/// What was in the box.
struct MsgBoxRewardAck final : ServerMsg<MsgBoxRewardAck, 1126> {
    struct ByType {
        bool operator()(const _ST_REWARD& a, const _ST_REWARD& b) const { return a.type < b.type; }
    };

    uint32_t result = 1;                   ///< 0 success.
    std::set<_ST_REWARD, ByType> rewards;  ///< One of each type; the first stays.

    void fields(auto& io) { io(result, wire::list<uint32_t>(rewards)); }
};

/// Not acted on by the game.
struct MsgBingoReward final : ServerMsg<MsgBingoReward, 1182> {
    uint32_t unused = 0;
    std::vector<_ST_REWARD> rewards;

    void fields(auto& io) { io(unused, wire::list<uint32_t>(rewards)); }
};

/// The word of each card in a puzzle room.
struct MsgPuzzleCardInfo final : ServerMsg<MsgPuzzleCardInfo, 1190> {
    struct _PuzzleFlag {
        std::array<char, 5> letters{};

        void fields(auto& io) { io(wire::block(letters)); }
    };

    std::vector<_PuzzleFlag> words;  ///< In card order.

    void fields(auto& io) { io(wire::list<uint32_t>(words)); }
};

/// A daub has uncovered a letter.
struct MsgPuzzleMarkNumberAck final : ServerMsg<MsgPuzzleMarkNumberAck, 1191> {
    int32_t card = -1;
    int32_t row = -1;
    int32_t column = -1;
    uint8_t letter = 255;

    void fields(auto& io) { io(card, row, column, letter); }
};
