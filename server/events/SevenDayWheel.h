#pragma once

#include "server/Feature.h"
#include "server/events/Odds.h"

struct Msg7DayRewardScheduleReq;
struct Msg7DayRewardSpinReq;

namespace server {

/// The wheel that a player may spin more often on each day of an unbroken week. Every spin also counts towards a
/// special reward.
class SevenDayWheel final : public Feature {
public:
    explicit SevenDayWheel(World& world);

    void onLogin(Player& player) override;
    void onTick() override;

    /// For tests: where the next spin stops, from 0.
    void stopNextOn(size_t index) { m_stacked.push_back(index); }

private:
    struct Settings {
        std::vector<int32_t> spinsPerDay;
        int32_t starSpins = 0;
        std::vector<WheelPrize> prizes;
        uint8_t spinsPerSpecial = 0;
        std::vector<Reward> specials;  ///< Equally likely.

        void fields(auto& io)
        {
            io("spinsPerDay", spinsPerDay)("starSpins", starSpins)("prizes", prizes);
            io("spinsPerSpecial", spinsPerSpecial)("specials", specials);
        }
    };

    bool beginDay(Player& player) const;
    uint8_t spinsLeft(const Player& player) const;
    int32_t secondsIntoDay() const;
    void sendState(Player& player, bool newDay);
    void onSpin(Player& player, const Msg7DayRewardSpinReq& request);
    void onCollectSpecial(Player& player, const Msg7DayRewardScheduleReq& request);

    Settings m_settings;
    std::map<int64_t, uint8_t> m_toldSpins;  ///< By player: a membership that begins or ends changes them.
    std::deque<size_t> m_stacked;
};

}  // namespace server
