#pragma once

#include "server/Feature.h"
#include "server/bingo/BingoEvents.h"

#include <deque>
#include <set>
#include <vector>

struct MsgBoxRewardReq;
struct MsgCardRewardReq;

namespace server {

/// What a player's last round has left to collect.
struct OpenPrizes {
    static constexpr std::string_view kKey = "openPrizes";

    int32_t chests = 0;
    int32_t chestCost = 0;
    int32_t picks = 0;
    std::deque<Reward> underCards;  ///< Whichever card is picked, the next of these is under it.
    std::set<int32_t> pickedSlots;

    void fields(auto& io)
    {
        io("chests", chests)("chestCost", chestCost)("picks", picks)("underCards", underCards)("pickedSlots",
                                                                                               pickedSlots);
    }
};

/// The extras after a round: chests, found by daubing and opened for coins, and one pick from five cards for each
/// bingo. Picks that the player never makes are paid all the same.
class RoundPrizes final : public Feature {
public:
    explicit RoundPrizes(World& world);

    void onLogin(Player& player) override { closePrizes(player); }

    /// For tests: the next prizes to be put under cards, in order.
    void drawNext(const Reward& prize) { m_stackedPrizes.push_back(prize); }

private:
    struct Settings {
        int32_t daubsPerChest = 0;  ///< 0 for no chests.
        std::vector<Reward> chest;  ///< The most of each type; a chest holds at least half of it.
        std::vector<Reward> picks;  ///< Equally likely.

        void fields(auto& io) { io("daubsPerChest", daubsPerChest)("chest", chest)("picks", picks); }
    };

    Reward drawPickPrize(Player& player, int32_t roomId);
    void closePrizes(Player& player);

    void onRoundStarted(const RoundStarted& event) { closePrizes(event.player); }
    void onPayOutDue(const PayOutDue& event);
    void onRoundOver(const RoundOver& event);
    void onOpenChests(Player& player, const MsgBoxRewardReq& request);
    void onPick(Player& player, const MsgCardRewardReq& request);

    Settings m_settings;
    std::deque<Reward> m_stackedPrizes;
};

}  // namespace server
