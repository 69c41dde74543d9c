/*
 * Plays mini games against hand-made server answers and checks which events the session sends,
 * which calls it refuses and which results it keeps. The fixture enters a game by reset, request
 * and answer, then delivers stage messages and collects the events in order. Whether a message is
 * heard depends on the game type and on what was requested before it, so the order of calls in
 * each test matters.
 */
#include "game/modules/mini_game/HandlerMiniGame.h"

#include "game/modules/role/HandlerRole.h"
#include "game/modules/slot/HandlerTheme.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

using enum MiniGameType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Event = HandlerMiniGameEvent;

namespace {

class HandlerMiniGameTest : public testing::Test {
protected:
    HandlerMiniGameTest()
    {
        for (const std::string_view id :
             {Event::ENTER_MINI_GAME_RESPONSE, Event::TIME_TO_ENTER_MINI_GAME, Event::MINI_GAME_STAGE_RESPONSE,
              Event::MINI_GAME_FIND_PAIR_RESPONSE, Event::LEAVE_MINI_GAME_RESPONSE})
            session.registerEvent(id, &session, [this, id] { m_events.push_back(id); });
    }

    void enter(MiniGameType type, int32_t bet = 10)
    {
        // The reset lets a test enter one game after another, since a second request is refused
        // while the first is open.
        session.reset();
        session.requestEnterMiniGame();
        session.onMiniGameEnterResponse(MsgMiniGameEnterAck::of(1, type, bet));
    }

    void answer(MiniGameType type, auto fill)
    {
        MsgMiniGamePlayAck message;
        message.gameType = type;
        fill(message);
        session.onMiniGameStageResponse(message);
    }

    // Taking the events also empties the list, so each check covers only what happened since the
    // last one.
    std::vector<std::string_view> takeEvents() { return std::exchange(m_events, {}); }

    RecordingHost host;
    HandlerMiniGame session;

private:
    std::vector<std::string_view> m_events;
};

}  // namespace

TEST_F(HandlerMiniGameTest, RefusesWhatDoesNotFitItsState)
{
    EXPECT_FALSE(session.requestLeaveMiniGame());
    EXPECT_FALSE(session.requestMiniGameStage());
    EXPECT_TRUE(session.requestEnterMiniGame());
    EXPECT_FALSE(session.requestEnterMiniGame());
    // Three calls are refused above, but only two of them raise an assert.
    EXPECT_THAT(host.takeAssertErrors(), SizeIs(2));

    enter(MODEL_OPENCARD);
    takeEvents();
    // Three messages are dropped in turn: a stage answer nobody requested, an answer for another
    // game type, and a leave answer without a leave request. The session must still be able to
    // leave afterwards.
    answer(MODEL_OPENCARD, [](auto&) {});
    session.requestMiniGameStage();
    answer(MODEL_FIND_PAIR, [](auto&) {});
    session.onMiniGameLeaveResponse({});
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_TRUE(session.requestLeaveMiniGame());

    // A game type the session does not know is left again as soon as it is entered.
    enter(MiniGameType{7});
    EXPECT_THAT(takeEvents(), ElementsAre(Event::ENTER_MINI_GAME_RESPONSE, Event::LEAVE_MINI_GAME_RESPONSE));
}

TEST_F(HandlerMiniGameTest, ABufferGameOpensWithItsFirstBytes)
{
    // A bet of 0 must give a rate of 0 and not a division by zero. This answer carries no bytes,
    // so the event that opens the game does not come.
    enter(MODEL_BUFFER, 0);
    answer(MODEL_BUFFER, [](auto& message) { message.buffer.totalWin = 5; });
    EXPECT_THAT(takeEvents(), ElementsAre(Event::ENTER_MINI_GAME_RESPONSE, Event::MINI_GAME_STAGE_RESPONSE));
    EXPECT_EQ(session.getTotalRate(), 0);

    enter(MODEL_BUFFER);
    takeEvents();
    answer(MODEL_BUFFER, [](auto& message) { message.buffer = {.totalWin = 59, .data = {1, 2}}; });
    EXPECT_THAT(takeEvents(), ElementsAre(Event::TIME_TO_ENTER_MINI_GAME, Event::MINI_GAME_STAGE_RESPONSE));
    // The rate is a whole number, rounded down: 59 / 10 = 5.
    EXPECT_EQ(session.getTotalRate(), 5);
    EXPECT_EQ(session.getResultByteArray().getSize(), 2);
}

TEST_F(HandlerMiniGameTest, TheClockOfAPairGameSpeaksUnaskedButCannotUndoTheLeave)
{
    enter(MODEL_FIND_PAIR);
    takeEvents();
    // A pair game accepts this answer without a request, unlike the card game above.
    answer(MODEL_FIND_PAIR, [](auto& message) { message.findPair.percent = 50; });
    EXPECT_EQ(session.getPercent(), 50);

    session.requestLeaveMiniGame();
    // Neither this answer nor the one after the leave is heard, so just one pair event is
    // expected.
    answer(MODEL_FIND_PAIR, [](auto&) {});
    session.onMiniGameLeaveResponse(MsgMiniGameLeaveAck::of(0, 2));
    answer(MODEL_FIND_PAIR, [](auto&) {});
    EXPECT_THAT(takeEvents(), ElementsAre(Event::MINI_GAME_FIND_PAIR_RESPONSE, Event::LEAVE_MINI_GAME_RESPONSE));
    EXPECT_FALSE(session.isInMiniGame());
    EXPECT_EQ(HandlerTheme::getInstance().getBonusGameCount(), 2);
}

TEST_F(HandlerMiniGameTest, RespinsCollectWildsAndTheLastOnePays)
{
    enter(MODEL_RESPIN);
    for (const int32_t finalRate : {0, 12}) {
        session.requestMiniGameRespinSpin();
        answer(MODEL_RESPIN, [&](auto& message) {
            message.respin = {.wildPosition = 7, .results = {0, 0, finalRate}, .icons = {1, 2, 3, 11, 5, 6, 7, 11}};
        });
        // The coins are the final rate times the bet that enter uses by default: 0 * 10 = 0, then
        // 12 * 10 = 120.
        EXPECT_EQ(HandlerRole::getInstance().getAddCoinsForDisplay(), finalRate * 10);
    }
    EXPECT_THAT(session.getWildPositions(), ElementsAre(7, 3, 7));
    // The icon index is the first argument times 5 plus the second: (1, 2) is 7, which holds the
    // wild 11, and (1, 1) is 6. (2, 0) would be 10, beyond the eight icons, and gives 0.
    EXPECT_TRUE(session.hasWildIconAtPos(1, 2));
    EXPECT_EQ(session.getIconId(1, 1), 7);
    EXPECT_EQ(session.getIconId(2, 0), 0);
}

TEST_F(HandlerMiniGameTest, StarsShowAtOnceOnlyUnderANewKey)
{
    // The session's own count follows every message, but the client's moves only with the key:
    // under key 0 it stays at 1 when 2 arrives, and key 9 brings it to 3 at once.
    for (const auto [key, count, shown] : {std::array{0, 1, 1}, {0, 2, 1}, {9, 3, 3}}) {
        session.onMiniGameTimesResponse(MsgMiniGameBingoTimes::of(key, count, 6));
        EXPECT_EQ(session.getBingoTimesInfo().bingoCount, count);
        EXPECT_EQ(session.getClientBingoTimesInfo().bingoCount, shown);
    }
}
