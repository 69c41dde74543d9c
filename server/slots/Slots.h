#pragma once

#include "server/Feature.h"
#include "server/slots/SlotRules.h"

#include <deque>
#include <functional>
#include <optional>

struct MsgSlotEnterThemeReq;
struct MsgSlotLeaveThemeReq;
struct MsgSlotSpinReq;

namespace server {

struct LevelReached;

/// The slot machines: their list, a player's seat at one, and the spins. Free spins and bonus games that are owed are
/// saved, and wait at their machine.
class Slots final : public Feature {
public:
    /// A bonus game that the reels have awarded.
    struct BonusGame {
        int32_t miniGameId = 0;
        int64_t stake = 0;  ///< In coins. The reels are balanced for a game that pays ten of them on average.
    };

    explicit Slots(World& world);

    void onLogin(Player& player) override;
    void onLogout(Player& player, LogoutReason) override { m_seats.erase(player.id()); }

    const SlotRules& rules() const { return m_rules; }

    // For the feature that plays the bonus games. The machine does not spin while one is due.

    /// The game to play now; nothing unless the player sits at that theme and is owed one. It stays due until settled.
    std::optional<BonusGame> dueBonusGame(const Player& player, int32_t themeId) const;
    /// Pays the game that is due and returns how many more are. Nothing is paid when none is.
    int32_t settleBonusGame(Player& player, int32_t themeId, int64_t coinsWon);

    /// For tests: the reels of a coming spin stop on `rows` (see `ReelWindow::parse`), and `amend` may then change
    /// what that brings. Each call decides one more spin.
    void forceSpin(std::string_view rows, std::function<void(SpinOutcome&)> amend = {});

private:
    struct ForcedSpin {
        ReelWindow window;
        std::function<void(SpinOutcome&)> amend;
    };

    void onEnterRequest(Player& player, const MsgSlotEnterThemeReq& request);
    void onLeaveRequest(Player& player, const MsgSlotLeaveThemeReq& request);
    void onSpinRequest(Player& player, const MsgSlotSpinReq& request);
    void onLevelReached(const LevelReached& event);

    void play(Player& player, const SlotTheme& theme, Wager wager, bool free);
    SpinOutcome spin(const SlotMachine& machine, Wager wager);
    void sendThemeList(Player& player) const;

    const SlotTheme* findTheme(int32_t themeId) const;
    /// Null for a player who sits at no machine.
    const SlotTheme* seatOf(const Player& player) const;
    const SlotMachine& machineOf(const SlotTheme& theme) const { return m_rules.machines.at(theme.machine); }
    static bool isUnlocked(const Player& player, const SlotTheme& theme);

    SlotRules m_rules;
    std::map<int64_t, const SlotTheme*> m_seats;  ///< By player.
    std::deque<ForcedSpin> m_forcedSpins;
};

}  // namespace server
