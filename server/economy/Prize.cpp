/*
 * Splits a prize into the shares that messages list, pays it out to a player, and adds prizes
 * together.
 */
#include "server/economy/Prize.h"

#include "server/features/Levels.h"

namespace server {

std::vector<Prize::Share> Prize::shares() const
{
    std::vector<Share> all{
        {Kind::Coins, coins}, {Kind::Gems, gems}, {Kind::Experience, experience}, {Kind::Boosts, boosts}};
    // Amounts of 0 or less are left out. A share carries no boostId, so callers read that from the
    // prize.
    std::erase_if(all, [](const Share& share) { return share.amount <= 0; });
    return all;
}

void Prize::payTo(Player& player, World& world) const
{
    player.pay(Reward::coins(coins));
    player.pay(Reward::cash(gems));
    player.pay(Reward{RewardType::Boost, boostId, boosts});
    world.feature<Levels>().addExperience(player, experience);
}

Prize& Prize::operator+=(const Prize& more)
{
    coins += more.coins;
    gems += more.gems;
    experience += more.experience;
    boosts += more.boosts;
    boostId = more.boostId;
    return *this;
}

}  // namespace server
