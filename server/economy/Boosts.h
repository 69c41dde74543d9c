#pragma once

#include "protocol/PropMessages.h"
#include "server/Feature.h"
#include "server/economy/PropLadder.h"

#include <set>
#include <string_view>

namespace server {

struct ItemGranted;
struct PickPrizeDrawn;

/// The ids, which for a boost are also the kinds of effect that the client shows.
enum class PropId : int32_t {
    FreeDaub = 1,
    CoinDrop = 2,
    DoubleExperience = 3,
    DoublePayout = 4,
    InstantBingo = 5,
    CoinCache = 1000,
    GemFinder = 1001,
    ChestHunter = 1002,
    LuckySeven = 1003,
    QuickRecharge = 1004,
};

struct OwnedProps {
    static constexpr std::string_view kKey = "props";

    bool stocked = false;  ///< Has been given the starting stock.
    std::map<int32_t, int32_t> counts;
    PropLadder::Levels levels;
    int64_t nextFreeSpin = 0;  ///< Unix time.

    void fields(auto& io) { io("stocked", stocked)("counts", counts)("levels", levels)("nextFreeSpin", nextFreeSpin); }
};

/// Boosts and power-ups outside the rounds: what a player owns, the shop with its free spins, and the upgrades.
class Boosts final : public Feature {
public:
    explicit Boosts(World& world);

    void onLogin(Player& player) override;
    void onLogout(Player& player, LogoutReason reason) override;
    void onTick() override;

    /// One of the kinds that the player owns, at random; 0 for none.
    int32_t pickOwned(const Player& player) const;
    /// Takes one and tells the client. False when there is none.
    static bool spend(Player& player, int32_t boostId);
    /// The numbers of the prop's effect at the player's level of it.
    std::array<int32_t, 2> strengths(const Player& player, PropId id) const;

private:
    struct Settings {
        int32_t spinPrice = 0;  ///< In coins.
        int32_t freeSpinSeconds = 0;
        std::map<int32_t, int32_t> startingStock;
        PropLadder boosts;
        PropLadder powerUps;

        void fields(auto& io)
        {
            io("spinPrice", spinPrice)("freeSpinSeconds", freeSpinSeconds)("startingStock", startingStock);
            io("boosts", boosts)("powerUps", powerUps);
        }
    };

    /// A prop as the upgrade screen shows it: its level, with the terms and the strengths of the next.
    struct Standing {
        int32_t level = 0;
        PropLadder::Step step;
        std::array<int32_t, 2> strengths{};
    };

    enum class UpgradeResult : uint8_t { Upgraded, NotNext, TooPoor, LevelTooLow };

    int32_t drawBoost() const;
    std::map<int32_t, int32_t> drawBoosts(int64_t count) const;
    static int32_t add(Player& player, int32_t boostId, int64_t count);
    static Standing standingOf(const Player& player, const PropLadder& ladder, int32_t id);
    static UpgradeResult upgrade(Player& player, const PropLadder& ladder, int32_t id);

    void sendBoosts(Player& player) const;
    void sendPowerUps(Player& player) const;
    void sendFreeSpin(Player& player);
    int64_t secondsToFreeSpin(const Player& player) const;

    void onItemGranted(const ItemGranted& event);
    void onPickPrizeDrawn(const PickPrizeDrawn& event);
    void onSpin(Player& player, const MsgPropBuyReq& request);
    void onUpgradeBoost(Player& player, const MsgPropUplevReq& request);
    void onUpgradePowerUp(Player& player, const MsgSpecialLevelUpReq& request);

    Settings m_settings;
    std::set<int64_t> m_awaitingFreeSpin;  ///< Player ids.
};

/// Boosts have been added to what the player owns, and the client has been told.
struct BoostsGained {
    Player& player;
};

}  // namespace server
