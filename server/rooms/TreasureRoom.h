#pragma once

#include "protocol/RoundMessages.h"
#include "server/Feature.h"
#include "server/bingo/Card.h"

namespace server {

/// The treasure room: classic bingo, with treasures buried under some cells. A daub adds its treasure to the winnings.
class TreasureRoom final : public Feature {
public:
    using Buried = MsgTreasureEvent::_ST_TREASURE_POS;

    enum class Kind : int32_t { Coins = 1, Experience = 2, Boost = 3 };

    explicit TreasureRoom(World& world);

    /// `index` is the card's place among its holder's.
    std::vector<Buried> treasuresOf(const Card& card, int32_t index) const;

private:
    struct Treasure {
        Kind kind = Kind::Coins;
        int32_t amount = 0;

        void fields(auto& io) { io("kind", kind)("amount", amount); }
    };

    struct Settings {
        std::vector<Treasure> onEachCard;

        void fields(auto& io) { io("onEachCard", onEachCard); }
    };

    Settings m_settings;
};

}  // namespace server
