#pragma once

#include "server/bingo/Bingo.h"
#include "support/Scenario.h"

#include <vector>

class ButtonLottery;
class PanelBingo;
class PanelGame;

/// A scenario in a bingo room that the test conducts: no round starts, no ball is drawn and no bot calls until it
/// says so. The player's part is played with taps.
///
///     sitDown(kClassicRoom, 2);
///     winWithCorners(0);
///     endRound();
///     collectRewards();
class BingoScenario : public Scenario {
protected:
    static constexpr int32_t kClassicRoom = 1;
    static constexpr int32_t kSixCardRoom = 10;
    static constexpr int32_t kScratchRoom = 501;
    static constexpr int32_t kDuelRoom = 502;
    static constexpr int32_t kMegaRoom = 801;
    static constexpr int32_t kNineGridRoom = 802;
    static constexpr int32_t kJackpotRoom = 806;

    // The server's side

    /// The player's duel, or else the room last entered.
    server::Room& room();
    server::Seat& seat() { return *room().findSeat(server().player()); }
    /// Draws these balls at once, and runs until the game has them.
    void draw(const std::vector<uint8_t>& numbers);

    // Before the round

    /// From the lobby to the room screen. The rules, if they open, are left open.
    void enterRoom(int32_t roomId, Caller caller = Caller::current());
    void closeRules(Caller caller = Caller::current());
    void buyCards(int32_t count, Caller caller = Caller::current());
    /// Starts the round now, and waits until the table takes taps.
    void startRound(Caller caller = Caller::current());
    /// Launches the game, and does all of the above.
    void sitDown(int32_t roomId, int32_t cards, Caller caller = Caller::current());

    /// The scratch room's way of buying cards.
    void playScratchCards(Caller caller = Caller::current());
    /// From the search for an opponent until the table takes taps.
    void waitForDuel(Caller caller = Caller::current());
    /// From the screen of any room to its table, in that room's way. Some rooms deal their own number of cards.
    void joinRound(int32_t cards, Caller caller = Caller::current());

    // At the table

    PanelGame& table();
    PanelBingo& card(int32_t index);
    ButtonLottery& cell(int32_t index, int32_t row, int32_t column);
    uint8_t numberAt(int32_t index, int32_t row, int32_t column);
    /// Has the cell's number called, and taps it. The card must be in sight.
    void daub(int32_t index, int32_t row, int32_t column);
    void claim(int32_t index);
    void winWithCorners(int32_t index);

    // After the round

    /// Ends the round, if it has not ended by itself, and waits for the room screen.
    void endRound(Caller caller = Caller::current());
    /// Skips the chests, continues and makes the picks, until cards are on offer again.
    void collectRewards(Caller caller = Caller::current());
    /// From the room screen back to the lobby.
    void leaveRoom(Caller caller = Caller::current());

private:
    void waitForTransition(SCENE_IDS scene, Caller caller);

    int32_t m_roomId = kClassicRoom;
};
