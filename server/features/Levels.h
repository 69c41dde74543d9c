#pragma once

#include "server/Feature.h"

#include <vector>

struct MsgExpNodeRewardNotice;

namespace server {

/// Experience, levels, and the prizes on the nodes that divide each level evenly; the last node is the level's end.
class Levels final : public Feature {
public:
    explicit Levels(World& world);

    void onLogin(Player& player) override;

    /// Pays the nodes passed, tells the client, and publishes `LevelReached` for each level gained.
    void addExperience(Player& player, int64_t amount);
    /// Adds what is missing to that level.
    void raiseTo(Player& player, int32_t level);

    /// The experience within `level` at which the next one is reached. It rises strictly; 0 below level 1.
    int64_t experienceToLeave(int32_t level) const;

private:
    struct Node {
        Reward prize;
        int64_t morePerLevel = 0;

        void fields(auto& io) { io("prize", prize)("morePerLevel", morePerLevel); }
    };

    struct Settings {
        int64_t firstLevel = 0;    ///< The experience that level 1 takes...
        int64_t morePerLevel = 0;  ///< ...and how much more each level takes than the one before.
        std::vector<Node> nodes;

        void fields(auto& io) { io("firstLevel", firstLevel)("morePerLevel", morePerLevel)("nodes", nodes); }
    };

    int32_t nodeCount() const { return static_cast<int32_t>(m_settings.nodes.size()); }
    int32_t nodesReached(const Profile& profile) const;
    Reward prize(int32_t level, int32_t node) const;
    void list(MsgExpNodeRewardNotice& notice, int32_t level, int32_t node) const;
    void sendNodes(Player& player, int32_t level) const;
    void advance(Player& player, int64_t amount);

    Settings m_settings;
};

}  // namespace server
