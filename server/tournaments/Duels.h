#pragma once

#include "protocol/DuelMessages.h"
#include "server/Feature.h"

#include <list>
#include <vector>

namespace server {

class Room;
struct PayOutDue;

/// Finds opponents for the duel room: another person who waits at the same stake, or after a while a bot. The stakes
/// are taken when the match is made, and the round starts once both have seen their opponent.
class Duels final : public Feature {
public:
    explicit Duels(World& world);

    void onLogin(Player& player) override;
    void onLogout(Player& player, LogoutReason reason) override;
    void onTick() override;

private:
    struct Tier {
        int32_t level = 0;
        int32_t buyIn = 0;  ///< In cash.
        double rate = 0;    ///< The share of both stakes that the winner gets.

        Msg1v1ConfigAck::_RoundCfg toWire() const { return {level, buyIn, {}, static_cast<float>(rate)}; }
        void fields(auto& io) { io("level", level)("buyIn", buyIn)("rate", rate); }
    };

    struct Settings {
        int32_t room = 0;
        std::vector<Tier> tiers;
        int32_t cards = 4;
        int32_t bingosToWin = 3;
        double secondsUntilBot = 5;
        double secondsToGetReady = 20;

        void fields(auto& io)
        {
            io("room", room)("tiers", tiers)("cards", cards)("bingosToWin", bingosToWin);
            io("secondsUntilBot", secondsUntilBot)("secondsToGetReady", secondsToGetReady);
        }
    };

    struct Seeker {
        Player* player = nullptr;
        const Tier* tier = nullptr;
        double botDue = 0;
    };

    /// A match that has been made, and has not started.
    struct Pairing {
        std::vector<Player*> players;
        std::vector<Player*> notReady;
        double due = 0;
    };

    void onMatchRequest(Player& player, const Msg1v1MatchReq& request);
    void onCancel(Player& player, const Msg1v1CancelReq& request);
    void onReady(Player& player, const Msg1v1ReadyReq& request);
    void onPayOutDue(const PayOutDue& event);

    void withdraw(Player& player);
    void makeMatch(const Tier& tier, const std::vector<Player*>& players);
    void start(const Pairing& pairing);
    /// The duel that the player is seated in; null without one.
    Room* matchOf(const Player& player) const;

    Settings m_settings;
    std::list<Seeker> m_seekers;
    std::list<Pairing> m_pairings;
};

}  // namespace server
