#pragma once

#include "server/Feature.h"
#include "server/bingo/BingoEvents.h"

struct MsgEasterEggConfig;
struct MsgEasterEggRewardReq;

namespace server {

/// What is in the eggs that a player has yet to open.
struct UnopenedEggs {
    static constexpr std::string_view kKey = "unopenedEggs";

    std::vector<Reward> prizes;

    void fields(auto& io) { io("prizes", prizes); }
};

/// The easter room: a full column wins by itself, and every bingo earns eggs to open after the round. They hold more
/// during the yearly festival. Eggs that are never opened are paid at the next round or login.
class EasterRoom final : public Feature {
public:
    explicit EasterRoom(World& world);

    void onLogin(Player& player) override;

private:
    struct Day {
        int32_t month = 1;
        int32_t day = 1;

        auto operator<=>(const Day&) const = default;
        void fields(auto& io) { io("month", month)("day", day); }
    };

    struct Settings {
        int32_t eggsPerBingo = 1;
        std::vector<Reward> prizes;
        Day festivalStart;
        Day festivalEnd;  ///< The last day, in the same year.
        int32_t festivalFactor = 1;

        void fields(auto& io)
        {
            io("eggsPerBingo", eggsPerBingo)("prizes", prizes);
            io("festivalStart", festivalStart)("festivalEnd", festivalEnd)("festivalFactor", festivalFactor);
        }
    };

    MsgEasterEggConfig festival() const;
    static void payUnopened(Player& player);

    void onRoundStarted(const RoundStarted& event) { payUnopened(event.player); }
    void onPayOutDue(const PayOutDue& event);
    void onOpen(Player& player, const MsgEasterEggRewardReq& request);

    Settings m_settings;
};

}  // namespace server
