#pragma once

#include "protocol/EventCenterMessages.h"
#include "server/Feature.h"
#include "server/events/Odds.h"

namespace server {

struct LevelReached;

/// The gems tree: cash buys a spin for more, or less. It opens at a level, for the first days of each season.
class GemsTree final : public Feature {
public:
    explicit GemsTree(World& world);

    void onLogin(Player& player) override;
    void onTick() override;

    /// For tests: where the next spin stops, from 0.
    void stopNextOn(size_t index) { m_stacked.push_back(index); }

private:
    using Winner = MsgPointTreeReward2::_ST_POINT_TREE_REWARD;

    struct Settings {
        int32_t seasonDays = 1;
        int32_t openDays = 0;
        int32_t unlockLevel = 0;
        int32_t spinCost = 0;
        int32_t botSeconds = 0;  ///< Between two bots' wins; 0 for none.
        std::vector<WheelPrize> cards;

        void fields(auto& io)
        {
            io("seasonDays", seasonDays)("openDays", openDays)("unlockLevel", unlockLevel);
            io("spinCost", spinCost)("botSeconds", botSeconds)("cards", cards);
        }
    };

    int32_t daysLeft() const;
    void sendConfig(Player& player) const;
    void letBotWin();
    void announce(const Winner& winner);
    void onLevelReached(const LevelReached& event);
    void onSpin(Player& player, const MsgPointTreeReq& request);

    Settings m_settings;
    std::vector<Winner> m_winners;
    std::deque<size_t> m_stacked;
    Random m_botLuck;  ///< Apart, so that the passing of time does not change the players' luck.
    int32_t m_today;
    double m_nextBotWin;
};

}  // namespace server
