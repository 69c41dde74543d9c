/*
 * Drives a bingo round with hand-made server messages and checks marks, claims and drawn balls, as
 * well as entering and leaving rooms. The fixture takes the lobby, the room and the round to a
 * started game, after which the tests send their answers straight to the round. The handlers are
 * shared instances that pass state among themselves, so the tests never connect them.
 */
#include "game/modules/in_game/HandlerGame.h"

#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/room/HandlerRoom.h"
#include "support/EventLog.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class HandlerGameTest : public Test {
protected:
    void startRound(RoomType type)
    {
        MsgRoomInfo list;
        list.rooms.push_back({.roomId = 1, .themeResId = 1, .maxCardOptions = 4});
        HandlerLobby::getInstance().onMsgGetRoomInfo(list);
        HandlerRoom::getInstance().onMsgEnterRoomReturn(MsgEnterRoomAck::of(0, 1, 0, 5, 1, type, 0));
        MsgCardInfo cards;
        cards.cards.resize(2);
        round.onMsgCardInfo(cards);
        round.onMsgGameStart(MsgGameStart::of(0, 5));
    }

    // Members are initialised in this order, so the game exists before the handler is fetched.
    OfflineGame game;
    HandlerGame& round = HandlerGame::getInstance();
};

TEST_F(HandlerGameTest, EachRoomJudgesAClaimByItsOwnPatterns)
{
    // In a normal room row 2 wins without its middle cell 12. In the nine grid a row of three wins
    // but a column of three does not, and in the jackpot room the four corners win on card 1 only.
    const struct {
        RoomType type;
        int32_t card;
        std::vector<int32_t> cells;
        bool bingo;
    } cases[] = {
        {RoomType::Normal, 0, {10, 11, 13, 14}, true}, {RoomType::Normal, 1, {0, 4, 20, 24}, true},
        {RoomType::Normal, 0, {0, 1, 2, 3}, false},    {RoomType::NineGrid, 0, {5, 6, 7}, true},
        {RoomType::NineGrid, 0, {10, 11}, false},      {RoomType::NineGrid, 0, {0, 5, 10}, false},
        {RoomType::Jackpot, 0, {0, 1, 2, 3, 4}, true}, {RoomType::Jackpot, 0, {0, 4, 20, 24}, false},
        {RoomType::Jackpot, 1, {0, 4, 20, 24}, true},
    };
    for (const auto& [type, card, cells, bingo] : cases) {
        startRound(type);
        // Cells count along rows of five: cell 13 is row 13 / 5 = 2, column 13 % 5 = 3.
        for (const int32_t cell : cells)
            round.onMsgMarkNumberReturn(MsgMarkNumberAck::of(0, card, cell / 5, cell % 5, 0, 0));
        EXPECT_EQ(round.CheckBingo(card), bingo) << static_cast<int>(type) << " " << PrintToString(cells);
        EXPECT_FALSE(round.CheckBingo(1 - card));
    }
}

TEST_F(HandlerGameTest, ADaubAnswerForACellOffTheCardMarksNothingElse)
{
    startRound(RoomType::Normal);
    EventLog events(round, {HandlerGameEvent::EVENT_MARK_NUMBER});
    // With card * 25 + row * 5 + column as the key, row 5 of card 0 gives 25, the key of cell 0 on
    // card 1, and row 1 with column -1 gives 4. A range check on the key alone would therefore
    // mark a wrong cell.
    const struct {
        int32_t row;
        int32_t column;
        int32_t card;  // Whose cell has the same key.
        int32_t cell;
    } offTheCard[] = {{5, 0, 1, 0}, {0, 5, 0, 5}, {1, -1, 0, 4}};
    for (const auto& [row, column, card, cell] : offTheCard) {
        round.onMsgMarkNumberReturn(MsgMarkNumberAck::of(0, 0, row, column, 0, 0));
        EXPECT_FALSE(round.isMarked(card, cell)) << row << " " << column;
    }
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(HandlerGameTest, ABallKnowsItsColumnAndWhetherItHasASeven)
{
    startRound(RoomType::NineGrid);
    MsgShowNumber draw;
    draw.balls = {{15, 0}, {17, 0}, {46, 0}, {57, 3}};
    round.onMsgShowNumber(draw);

    // Ball 17 arrives with 0 and is kept with 2 because of its seven, while 57 keeps the 3 it came
    // with.
    EXPECT_THAT(round.getVecBallInfo(),
                ElementsAre(FieldsAre(15, 0, 0), FieldsAre(17, 1, 2), FieldsAre(46, 2, 0), FieldsAre(57, 2, 3)));
    EXPECT_TRUE(round.checkHasReported(2, 46));
    EXPECT_FALSE(round.checkHasReported(3, 46));
}

TEST_F(HandlerGameTest, AnEntryThatCannotBeSentDoesNotBlockTheNextAndTheDuelNeedsNoServer)
{
    HandlerRoom& room = HandlerRoom::getInstance();
    room.requestEnterRoom(1);
    // No entry may stay pending after this request, as the duel entry below has to be accepted.
    EXPECT_FALSE(room.isEnteringRoom());

    EXPECT_TRUE(room.requestEnterRoom(HandlerRoom::kDuelRoomId));
    EXPECT_EQ(room.getRoomType(), RoomType::Duel);
    EXPECT_TRUE(room.isRunningGame());
    EXPECT_TRUE(room.requestLeaveRoom(HandlerRoom::kDuelRoomId));
    EXPECT_FALSE(room.isInBingoRoom());
}

}  // namespace
