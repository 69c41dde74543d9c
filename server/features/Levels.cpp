/*
 * Turns gained experience into levels and node prizes. Both ways of gaining it cut the gain into
 * steps that end no later than the present level, and a shared step routine stores each one, tells
 * the client, pays the nodes passed and announces a new level. Stored experience counts from the
 * start of the present level, not from level 1. At login the client gets the nodes of this level
 * and the next, then the prizes already passed.
 */
#include "server/features/Levels.h"

#include "protocol/PlayerMessages.h"
#include "server/GameEvents.h"

namespace server {

Levels::Levels(World& world) : Feature(world), m_settings(world.rules().read<Settings>("levels"))
{
    world.rules().require(m_settings.firstLevel > 0 && m_settings.morePerLevel > 0,
                          "levels.firstLevel and levels.morePerLevel must be above 0");
}

void Levels::onLogin(Player& player)
{
    sendNodes(player, player.level());
    sendNodes(player, player.level() + 1);

    // A node shows its amount only once the client has been told of its prize.
    MsgExpNodeRewardNotice passed;
    passed.currentNodeId = nodesReached(player.profile());
    for (int32_t node = 1; node <= passed.currentNodeId; ++node)
        list(passed, player.level(), node);
    if (!passed.rewards.empty())
        player.send(passed);
}

void Levels::addExperience(Player& player, int64_t amount)
{
    if (amount > 0)
        world().publish(ExperienceGained{player, amount});
    // With 100 needed at level 1 and 150 at level 2, a gain of 200 at level 1 with 80 becomes
    // steps of 20, 150 and 30, ending at level 3 with 30.
    while (amount > 0) {
        const int64_t step = std::min(amount, experienceToLeave(player.level()) - player.profile().experience);
        advance(player, step);
        amount -= step;
    }
}

void Levels::raiseTo(Player& player, int32_t level)
{
    while (player.level() < level)
        advance(player, experienceToLeave(player.level()) - player.profile().experience);
}

int64_t Levels::experienceToLeave(int32_t level) const
{
    return level < 1 ? 0 : m_settings.firstLevel + m_settings.morePerLevel * (level - 1);
}

// At most to the end of the present level.
void Levels::advance(Player& player, int64_t amount)
{
    // A copy, because the edit below changes the profile in place and the prizes depend on the old
    // level and node.
    const Profile before = player.profile();
    Profile& profile = player.edit<Profile>();
    profile.experience += amount;
    // Must be counted before the reset below: a step that fills the level reaches the last node,
    // while afterwards the count is 0.
    const int32_t lastNode = nodesReached(profile);
    const bool levelGained = profile.experience >= experienceToLeave(profile.level);
    if (levelGained) {
        profile.experience = 0;
        ++profile.level;
    }
    const int32_t level = profile.level;
    player.send(
        MsgNotifyPlayerLevelup::of(level, profile.experience, experienceToLeave(level), experienceToLeave(level - 1)));

    MsgExpNodeRewardNotice passed;
    passed.currentNodeId = nodesReached(profile);
    for (int32_t node = nodesReached(before) + 1; node <= lastNode; ++node) {
        // Nodes passed belong to the level being left, even if the profile is already on the next.
        list(passed, before.level, node);
        player.pay(prize(before.level, node));
    }
    if (!passed.rewards.empty())
        player.send(passed);

    if (levelGained) {
        // The new level's own nodes were sent while it was still the next one, so only the level
        // after it is missing.
        sendNodes(player, level + 1);
        world().publish(LevelReached{player, level});
    }
}

int32_t Levels::nodesReached(const Profile& profile) const
{
    // Rounds down: with 4 nodes and 100 to leave, 60 experience gives 240 / 100 = 2 nodes. The cap
    // below holds if the stored experience exceeds what the level takes.
    const int64_t reached = profile.experience * nodeCount() / experienceToLeave(profile.level);
    return static_cast<int32_t>(std::min<int64_t>(reached, nodeCount()));
}

Reward Levels::prize(int32_t level, int32_t node) const
{
    const Node& rule = m_settings.nodes[static_cast<size_t>(node - 1)];
    // Nodes count from 1. A prize of 100 with 20 more per level is 140 at level 3.
    return {rule.prize.type, rule.prize.id, rule.prize.count + rule.morePerLevel * (level - 1)};
}

void Levels::list(MsgExpNodeRewardNotice& notice, int32_t level, int32_t node) const
{
    const _ST_REWARD reward = prize(level, node).toWire();
    const bool boost = reward.type == RewardType::Boost;
    // A boost puts its id where other prizes put their amount, and its count in the last field.
    notice.rewards.push_back({level, node, reward.type, boost ? reward.id : reward.count, boost ? reward.count : 0});
}

void Levels::sendNodes(Player& player, int32_t level) const
{
    MsgExpNodeRewardInfo info;
    // Counted in the player's present level, even when the nodes listed are those of the next.
    info.currentNodeId = nodesReached(player.profile());
    info.level = level;
    for (int32_t node = 1; node <= nodeCount(); ++node) {
        const Reward reward = prize(level, node);
        info.nodes.push_back({node, reward.type, reward.id});
    }
    player.send(info);
}

}  // namespace server
