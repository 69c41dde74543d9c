#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace server {

/// The levels of one kind of prop, boosts or power-ups: what each costs and what it brings. The prop with the lowest
/// level is always the next to rise; among equals, the one listed first.
struct PropLadder {
    /// By prop id; one that is absent has `firstLevel`.
    using Levels = std::map<int32_t, int32_t>;

    /// One number of a prop's effect. It is 0 at level 0.
    struct Strength {
        int32_t first = 0;
        int32_t perLevel = 0;

        void fields(auto& io) { io("first", first)("perLevel", perLevel); }
    };

    struct Prop {
        int32_t id = 0;
        int32_t odds = 1;  ///< Boosts: its share of those that are handed out.
        std::vector<Strength> strengths;

        void fields(auto& io) { io("id", id)("odds", odds)("strengths", strengths); }
    };

    struct Step {
        int32_t coins = 0;
        int32_t playerLevel = 0;

        void fields(auto& io) { io("coins", coins)("playerLevel", playerLevel); }
    };

    int32_t firstLevel = 0;
    std::vector<Step> steps;  ///< From `firstLevel` upwards.
    std::vector<Prop> props;

    void fields(auto& io) { io("firstLevel", firstLevel)("steps", steps)("props", props); }

    int32_t topLevel() const { return firstLevel + static_cast<int32_t>(steps.size()); }
    int32_t levelOf(const Levels& levels, int32_t id) const;
    /// 0 when all are at the top.
    int32_t next(const Levels& levels) const;
    /// All zeros at the top.
    Step stepFrom(int32_t level) const;
    /// Zeros for an unknown prop.
    std::array<int32_t, 2> strengths(int32_t id, int32_t level) const;
};

}  // namespace server
