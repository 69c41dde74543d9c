#pragma once

#include "server/Feature.h"

struct MsgPresentVipTimeReceive;

namespace server {

struct PayOutDue;

/// The star membership: its time, the free star that is presented now and then, and its advertising.
class Membership final : public Feature {
public:
    explicit Membership(World& world);

    void onLogin(Player& player) override;

    bool isMember(const Player& player) const { return secondsLeft(player) > 0; }
    int64_t secondsLeft(const Player& player) const;
    /// Adds to what is left, and tells the client.
    void extend(Player& player, int32_t hours);

private:
    struct Settings {
        int32_t freeHours = 0;  ///< 0 presents no free star.
        int32_t freeEveryDays = 0;
        int32_t warningHours = 0;    ///< With less time left, the membership is said to be expiring.
        int32_t promoteFromDay = 0;  ///< Counted in the days on which a player has come.
        int32_t bingoCoinsPercent = 0;

        void fields(auto& io)
        {
            io("freeHours", freeHours)("freeEveryDays", freeEveryDays)("warningHours", warningHours);
            io("promoteFromDay", promoteFromDay)("bingoCoinsPercent", bingoCoinsPercent);
        }
    };

    bool freeStarWaits(const Player& player) const;
    void sendFreeStar(Player& player) const;
    void promote(Player& player);

    void onCollectFreeStar(Player& player, const MsgPresentVipTimeReceive& request);
    void onPayOutDue(const PayOutDue& event);

    Settings m_settings;
};

}  // namespace server
