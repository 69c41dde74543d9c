#pragma once

#include "server/bingo/RoomRules.h"
#include "server/bingo/Seat.h"
#include "server/features/Lobby.h"

#include <deque>
#include <list>
#include <memory>
#include <span>

namespace server {

/// A room's prices and pace.
struct RoomSettings {
    int32_t cardPrice = 5;  ///< In cash.
    int32_t bingos = 10;    ///< A round ends when so many have been called.
    int32_t bots = 10;
    int32_t cardsPerBot = 2;
    int32_t countDown = 40;       ///< Seconds, as are the next three.
    int32_t shortCountDown = 10;  ///< Once everybody has cards.
    double firstDraw = 5;
    double drawInterval = 3.5;
    int32_t daubExperience = 2;
    int32_t chestCost = 100;  ///< In coins.

    void fields(auto& io)
    {
        io("cardPrice", cardPrice)("bingos", bingos)("bots", bots)("cardsPerBot", cardsPerBot)("countDown", countDown);
        io("shortCountDown", shortCountDown)("firstDraw", firstDraw)("drawInterval", drawInterval);
        io("daubExperience", daubExperience)("chestCost", chestCost);
    }
};

/// One bingo room: it counts down, plays a round with its people and bots, and counts down again. It rests while
/// nobody is there.
///
/// A player's round ends only in `tick`, `endRound` and `removeSeat`, never inside a daub or a claim.
class Room {
public:
    struct BotSeat {
        const Bot* bot = nullptr;
        std::vector<Card> cards;
    };

    /// A match is a private room that plays a single round, and whose players the client has seated by itself.
    enum class Kind { Public, Match };

    Room(World& world, RoomListing listing, RoomSettings settings, std::unique_ptr<RoomRules> rules, Kind kind);

    World& world() const { return m_world; }
    int32_t id() const { return m_listing.id; }
    const RoomListing& listing() const { return m_listing; }
    const RoomSettings& settings() const { return m_settings; }
    RoomRules& rules() const { return *m_rules; }
    bool isMatch() const { return m_kind == Kind::Match; }

    // People

    std::list<Seat>& seats() { return m_seats; }
    const std::vector<BotSeat>& bots() const { return m_bots; }
    void dismissBots() { m_bots.clear(); }
    Seat* findSeat(const Player& player);
    Seat& addSeat(Player& player);
    /// Tells the client all about the room: on entering, and after a restart.
    void welcome(Seat& seat, bool showRules);
    /// Pays what the player has won so far, and refunds cards not yet played.
    void removeSeat(const Seat& seat);
    void sendToOthers(const Player& sender, const IMsg& message);

    // The round

    bool isRunning() const { return m_running; }
    int32_t bingosLeft() const { return m_settings.bingos - static_cast<int32_t>(m_winners.size()); }
    int32_t nextRank() const { return static_cast<int32_t>(m_winners.size()) + 1; }
    const std::vector<uint8_t>& drawnBalls() const { return m_drawn; }
    bool isDrawn(int32_t number) const { return std::ranges::find(m_drawn, number) != m_drawn.end(); }

    void tick();
    void startRound();
    /// Draws these balls as one draw. One that is not in the drum is left out.
    void draw(std::span<const uint8_t> numbers);
    /// Gives the next rank to this player or bot, and tells everybody else.
    void recordBingo(int64_t playerId, bool byBoost);
    /// Sends the balls and the others' bingos so far.
    void sendHistory(Seat& seat);
    void endRound();

    // For tests

    /// While held, no round starts, no ball is drawn and no bot calls unless the test says so.
    void hold(bool held = true) { m_held = held; }
    /// The next cards that people get, in order.
    void dealNext(const Card::Numbers& numbers) { m_stackedCards.push_back(numbers); }
    void setCountDown(int32_t seconds);
    /// Lets a bot call, whatever is on its cards.
    void forceBotBingo();

private:
    struct Winner {
        int64_t playerId = 0;
        bool byBoost = false;
    };

    std::vector<Card> deal(int32_t count, bool mayBeStacked);
    void seatBots();
    void tickCountDown();
    void tickRound();
    void drawNext();
    void letBotsCall();
    void settleFinishedSeats();
    bool isAnyonePlaying() const { return std::ranges::any_of(m_seats, &Seat::isPlaying); }
    bool isEveryoneReady() const;
    int32_t secondsToStart() const;
    void sendState(const Seat& seat) const;
    void broadcastState() const;

    World& m_world;
    RoomListing m_listing;
    RoomSettings m_settings;
    std::unique_ptr<RoomRules> m_rules;
    Kind m_kind;

    std::list<Seat> m_seats;
    std::vector<BotSeat> m_bots;

    bool m_running = false;
    double m_due = 0;  ///< When the round starts, or the next draw comes.
    std::vector<uint8_t> m_drum;
    std::vector<uint8_t> m_drawn;
    std::vector<Winner> m_winners;  ///< By rank.

    bool m_held = false;
    std::deque<Card::Numbers> m_stackedCards;
};

}  // namespace server
