#pragma once

#include "server/Feature.h"

struct MsgLoginRewardInfo;
struct MsgLoginRewardReq;

namespace server {

/// The login reward is being worked out. The feature that keeps collections adds the cash that finished sets bring.
struct LoginRewardCounted {
    Player& player;
    int32_t& collectionCash;
};

/// The cash that a player can collect again 24 hours after the last time.
class LoginReward final : public Feature {
public:
    explicit LoginReward(World& world);

    void onLogin(Player& player) override { sendInfo(player); }
    /// Call it when the amounts have changed.
    void sendInfo(Player& player) const;

private:
    struct Settings {
        int32_t cash = 0;
        int32_t starCash = 0;

        void fields(auto& io) { io("cash", cash)("starCash", starCash); }
    };

    MsgLoginRewardInfo describe(Player& player) const;
    void onCollect(Player& player, const MsgLoginRewardReq& request);

    Settings m_settings;
};

}  // namespace server
