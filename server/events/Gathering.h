#pragma once

#include "protocol/GatherMessages.h"
#include "server/Feature.h"
#include "server/events/Odds.h"

namespace server {

struct CellDaubed;

/// Items that drop on bingo cards, and the sets of them that buy rewards.
class Gathering final : public Feature {
public:
    explicit Gathering(World& world);

    void onLogin(Player& player) override;
    /// As when they drop, but on no card.
    void give(Player& player, int32_t itemId, int32_t count);

private:
    /// An exchange. It is on offer for the first hours of each of its seasons, a few times to each player.
    struct Group {
        std::vector<int32_t> items;  ///< One of each.
        Reward reward;
        int32_t times = 0;
        int32_t seasonHours = 0;
        int32_t openHours = 0;

        void fields(auto& io)
        {
            io("items", items)("reward", reward)("times", times)("seasonHours", seasonHours)("openHours", openHours);
        }
    };

    struct Settings {
        Drops drops;
        std::map<int32_t, Group> groups;

        void fields(auto& io) { io("drops", drops)("groups", groups); }
    };

    int64_t seasonStart(const Group& group) const;
    int32_t secondsLeft(const Group& group) const;
    int32_t timesUsed(const Player& player, int32_t groupId, const Group& group) const;
    uint32_t judge(const Player& player, int32_t groupId) const;
    void sendGroups(Player& player) const;
    void sendItems(Player& player) const;
    void onQuery(Player& player, const MsgGatherQuery&) { onLogin(player); }
    void onExchange(Player& player, const MsgGatherRewardReq& request);
    void onCellDaubed(const CellDaubed& event);

    Settings m_settings;
};

}  // namespace server
