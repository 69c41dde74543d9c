#pragma once

#include "base/IEvent.h"
#include "protocol/RoundMessages.h"

#include <cstdint>
#include <string>

/// Raised on HandlerGame. Each id names the members that it fills.
struct HandlerGameEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVNET_INIT_CARD_INFO);
    EVENT_ID(EVENT_GAME_START);  ///< bingosLeft
    EVENT_ID(EVENT_GAME_OVER);
    EVENT_ID(EVENT_REPORT_NUM);          ///< ballNumber, singleBall
    EVENT_ID(EVENT_SHOW_REWARD_BALL);    ///< After the balls of one message.
    EVENT_ID(EVENT_MARK_NUMBER);         ///< markIndex, autoMarked
    EVENT_ID(EVENT_BINGO_RESULT);        ///< success, card, playerId, headId, rank
    EVENT_ID(EVENT_BINGO_OTHER_PLAYER);  ///< playerId, rank, boostBingo
    EVENT_ID(EVENT_TALK);                ///< name, text, playerId, headId
    EVENT_ID(EVENT_CARD_REWARD_ACK);     ///< card (the slot picked), reward, picksLeft
    EVENT_ID(EVENT_TREASURE_EVENT);      ///< treasureKind; for one that was placed also card, row, column, treasure
    EVENT_ID(EVENT_BOX_REWARD_ACK);
    EVENT_ID(EVENT_BOX_REWARD_FAILED);  ///< The server refused: whoever waits for the chests stops waiting.
    EVENT_ID(INIT_PUZZLE_INFO);
    EVENT_ID(MARK_PUZZLE_LETTER);  ///< card, row, column, letter

    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;
    int32_t bingosLeft = 0;

    int32_t ballNumber = 0;
    int32_t singleBall = -1;  ///< The number again when the ball came alone.
    int32_t markIndex = 0;    ///< For `HandlerGame::getMarkInfo`.
    bool autoMarked = false;

    bool success = false;
    int32_t rank = 0;
    bool boostBingo = false;

    int64_t playerId = 0;
    int32_t headId = 0;
    std::string name;
    std::string text;

    _ST_REWARD reward;
    int32_t picksLeft = 0;
    MsgTreasureEvent::Kind treasureKind{};
    MsgTreasureEvent::_ST_TREASURE_POS treasure;
    uint8_t letter = 0;
};
