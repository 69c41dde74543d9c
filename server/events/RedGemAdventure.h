#pragma once

#include "protocol/RedGemMessages.h"
#include "server/Feature.h"
#include "server/events/Odds.h"

namespace server {

/// A walk by two dice along a pier of rewards. The player keeps them by stopping in time, or by landing on its very
/// end. Some plays each day are free.
class RedGemAdventure final : public Feature {
public:
    explicit RedGemAdventure(World& world);

    void onLogin(Player& player) override { sendInfo(player); }
    void onTick() override;

    /// For tests: the sum of the next throw.
    void throwNext(int32_t steps) { m_stacked.push_back(steps); }

private:
    struct Settings {
        int32_t freePlays = 0;
        int32_t cashCost = 0;
        std::vector<Reward> squares;  ///< Equally likely on each square before the goal.
        Reward goal;

        void fields(auto& io) { io("freePlays", freePlays)("cashCost", cashCost)("squares", squares)("goal", goal); }
    };

    int32_t playsToday(const Player& player) const;
    void sendInfo(Player& player) const;
    void onInfoRequest(Player& player, const MsgRubyInfoReq&) { sendInfo(player); }
    void onStart(Player& player, const MsgRubyStartReq& request);
    void onThrow(Player& player, const MsgRubyGoReq& request);
    void onCollect(Player& player, const MsgRubyEndReq& request);

    Settings m_settings;
    std::deque<int32_t> m_stacked;
    int32_t m_today;
};

}  // namespace server
