#pragma once

#include "server/mini_games/FindPairGame.h"
#include "server/mini_games/OpenCardGame.h"
#include "server/mini_games/RespinGame.h"
#include "server/mini_games/WheelGame.h"

#include <map>
#include <memory>

namespace server {

/// The section "miniGames" of the rules file.
struct MiniGameRules {
    /// What a game's script plays. The script cannot ask for the type: it has to agree.
    struct Listing {
        MiniGameType type{};
        int32_t betPercent = 100;  ///< Of the stake that the room or the reels award.

        int32_t betFor(int64_t stake) const;
        void fields(auto& io) { io("type", type)("betPercent", betPercent); }
    };

    /// Null for an unknown type. The rules and the generator must outlive the game.
    std::unique_ptr<MiniGame> deal(MiniGameType type, int32_t bet, Random& random) const;

    std::map<int32_t, Listing> games;  ///< By mini-game id.
    OpenCardGame::Rules openCard;
    WheelGame::Rules wheel;
    FindPairGame::Rules findPair;
    RespinGame::Rules respin;

    void fields(auto& io)
    {
        io("games", games)("openCard", openCard)("wheel", wheel)("findPair", findPair)("respin", respin);
    }
};

}  // namespace server
