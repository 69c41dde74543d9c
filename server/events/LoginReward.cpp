#include "server/events/LoginReward.h"

#include "protocol/LobbyMessages.h"
#include "server/economy/Membership.h"

#include <algorithm>

namespace server {
namespace {

struct LoginRewardState {
    static constexpr std::string_view kKey = "loginReward";

    int64_t collectedAt = 0;

    void fields(auto& io) { io("collectedAt", collectedAt); }
};

}  // namespace

LoginReward::LoginReward(World& world) : Feature(world), m_settings(world.rules().read<Settings>("loginReward"))
{
    handle(&LoginReward::onCollect);
}

MsgLoginRewardInfo LoginReward::describe(Player& player) const
{
    int32_t collectionCash = 0;
    world().publish(LoginRewardCounted{player, collectionCash});
    const int32_t starCash = world().feature<Membership>().isMember(player) ? m_settings.starCash : 0;

    // 0 says that the reward is ready, so a wait that has just begun is one second old.
    const int64_t waited = world().unixTime() - player.state<LoginRewardState>().collectedAt;
    const auto elapsed = static_cast<int32_t>(waited >= World::kSecondsPerDay ? 0 : std::max<int64_t>(waited, 1));
    return MsgLoginRewardInfo::of(m_settings.cash + starCash + collectionCash, m_settings.cash, m_settings.starCash,
                                  collectionCash, elapsed);
}

void LoginReward::sendInfo(Player& player) const
{
    player.send(describe(player));
}

void LoginReward::onCollect(Player& player, const MsgLoginRewardReq&)
{
    const MsgLoginRewardInfo reward = describe(player);
    if (reward.elapsedSeconds != 0) {
        player.send(MsgLoginRewardAck::of(1));
        player.send(reward);
        return;
    }
    // Told again before the answer: a membership may have changed the parts that the page shows.
    player.send(reward);
    player.send(MsgLoginRewardAck::of(0));
    player.pay(Reward::cash(reward.unused));
    player.edit<LoginRewardState>().collectedAt = world().unixTime();
    sendInfo(player);
}

}  // namespace server
