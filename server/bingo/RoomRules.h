#pragma once

#include "protocol/CardPos.h"
#include "protocol/RoomType.h"
#include "server/Reward.h"
#include "server/bingo/Card.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Random;

namespace server {

class Seat;

/// How a room plays. As it stands this is the classic game; every other type of room overrides what it does
/// differently, and its feature hands the class to `Bingo::setRules`. Each room has an object of its own.
class RoomRules {
public:
    using Factory = std::function<std::unique_ptr<RoomRules>()>;

    virtual ~RoomRules() = default;

    // The game, for people and bots alike. `index` is the card's place among its holder's.

    virtual Card::Numbers dealCard(Random& random) const { return dealFullCard(random, true); }
    /// The balls of a round, in any order.
    virtual std::vector<uint8_t> balls() const;
    virtual int32_t ballsPerDraw() const { return 1; }
    virtual bool mayDaub(int32_t /*index*/, int32_t /*cell*/) const { return true; }
    virtual bool isBingo(const Card& card, int32_t index) const;
    /// True where there is no bingo button: a card wins with the daub that completes it.
    virtual bool winsUnasked() const { return false; }
    /// True ends the round at the next tick, though bingos and balls are left.
    virtual bool isDecided() const { return false; }

    // A person's way through the room. Each hook follows the message that it names.

    /// Takes the price and says what was taken, for a refund. Nothing, with nothing taken, when it cannot be paid.
    virtual std::optional<Reward> charge(Seat& seat, int32_t cards);
    virtual void onCardsBought(Seat&) {}
    /// Sends the cards and the start of the round: once when it starts, and again to a client that has restarted.
    virtual void announceRound(Seat& seat);
    virtual void onDaubed(Seat&, const _ST_CARD_POS&) {}
    virtual void onBingo(Seat&, int32_t /*index*/) {}
    /// Tells of somebody else's bingo.
    virtual void announceRival(Seat& seat, int64_t playerId, int32_t rank, bool byBoost);
    /// About ten times a second while the player is in a round.
    virtual void onTick(Seat&) {}
    /// Before anything is paid or the end is told; also for a player who leaves early.
    virtual void onRoundEnding(Seat&) {}

protected:
    /// Five numbers from each column's fifteen.
    static Card::Numbers dealFullCard(Random& random, bool freeCenter);
    /// The fifteen numbers of a column, ascending.
    static std::vector<uint8_t> numbersOfColumn(int32_t column);
};

/// Five balls come at once.
class MegaRules final : public RoomRules {
public:
    int32_t ballsPerDraw() const override { return 5; }
};

/// Three rows of three, from the columns B, I and G. Only a row wins.
class NineGridRules final : public RoomRules {
public:
    Card::Numbers dealCard(Random& random) const override;
    std::vector<uint8_t> balls() const override;
    bool isBingo(const Card& card, int32_t index) const override;
};

}  // namespace server
