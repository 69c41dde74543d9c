#pragma once

#include "server/Feature.h"
#include "server/GameEvents.h"

#include <deque>

struct MsgJackpotQuery;

namespace server {

struct JackpotTickets {
    static constexpr std::string_view kKey = "jackpotTickets";

    int32_t count = 0;

    void fields(auto& io) { io("count", count); }
};

/// What belongs to everybody.
struct JackpotPool {
    static constexpr std::string_view kKey = "jackpotPool";

    struct Winner {
        std::string name;
        int32_t cash = 0;

        void fields(auto& io) { io("name", name)("cash", cash); }
    };

    int32_t growth = 0;          ///< Since the last hit.
    std::deque<Winner> winners;  ///< The newest first.

    void fields(auto& io) { io("growth", growth)("winners", winners); }
};

/// The jackpot room. A round is four cards for tickets, or else for cash. On the first only the top row is in play:
/// each of its daubs pays a box, and its bingo takes the pool, which every round played has added to.
class JackpotRoom final : public Feature {
public:
    explicit JackpotRoom(World& world);

    /// In cash.
    int32_t pool() const { return m_settings.seed + world().state<JackpotPool>().growth; }

private:
    class CardRules;

    struct Settings {
        int32_t tickets = 1;  ///< The price of a round...
        int32_t cash = 0;     ///< ...and what it is without them.
        int32_t seed = 0;
        int32_t growthPerRound = 0;
        std::vector<Reward> boxes;

        void fields(auto& io)
        {
            io("tickets", tickets)("cash", cash)("seed", seed)("growthPerRound", growthPerRound)("boxes", boxes);
        }
    };

    static void sendTickets(Player& player);
    std::optional<Reward> charge(Player& player) const;
    /// Pays the pool, starts it afresh, and returns what it held.
    int32_t awardPool(Player& player);

    void onQuery(Player& player, const MsgJackpotQuery& request);
    void onItemGranted(const ItemGranted& event);
    void onRoundStarted(const RoundStarted& event);

    Settings m_settings;
};

}  // namespace server
