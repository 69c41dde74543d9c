#pragma once

#include "server/Feature.h"
#include "server/mini_games/MiniGameRules.h"
#include "server/slots/Slots.h"

namespace server {

/// Plays the bonus games that rooms and slot machines owe. A game stays owed until it is paid, which is when the player
/// leaves it, or logs out once it has begun.
class MiniGames final : public Feature {
public:
    explicit MiniGames(World& world);

    void onLogout(Player& player, LogoutReason reason) override;
    void onTick() override;

    const MiniGameRules& rules() const { return m_rules; }

private:
    struct Visit {
        Player* player = nullptr;
        int32_t themeId = 0;  ///< The room or the slot theme.
        MiniGameType type{};
        int32_t bet = 0;
        std::unique_ptr<MiniGame> game;
        bool begun = false;
    };

    void onEnter(Player& player, const MsgMiniGameEnterReq& request);
    void onPlay(Player& player, const MsgMiniGamePlayReq& request);
    void onLeave(Player& player, const MsgMiniGameLeaveReq& request);

    /// The visit under way, or a new one; null when no game is owed there.
    const Visit* openVisit(Player& player, int32_t themeId);
    std::optional<Slots::BonusGame> dueGame(const Player& player, int32_t themeId) const;
    /// Pays, and gives the number of games that the slot machine still owes.
    int32_t settle(Visit& visit);

    MiniGameRules m_rules;
    std::map<int64_t, Visit> m_visits;  ///< By player.
};

}  // namespace server
