#pragma once

#include "server/economy/Boosts.h"

#include <optional>

namespace server {

class Seat;
struct BingoWon;
struct CellDaubed;
struct RoundOver;
struct RoundResumed;
struct RoundStarted;

/// Boosts and power-ups during a round. The player's own daubs fill the gauge; a full one offers a boost; firing it
/// marks cells, and a marked cell pays when it is daubed. None of this happens in a room without boosts.
class BoostRounds final : public Feature {
public:
    explicit BoostRounds(World& world);

private:
    struct Settings {
        int32_t daubsToCharge = 3;
        int32_t coolDownSeconds = 12;

        void fields(auto& io) { io("daubsToCharge", daubsToCharge)("coolDownSeconds", coolDownSeconds); }
    };

    /// What a boost or a power-up has left under a number.
    struct Mark {
        _ST_CARD_POS cell;
        PropId prop{};
        int32_t value = 0;
    };

    struct Play {
        int32_t charge = 0;
        std::optional<int32_t> ready;  ///< Set while the gauge is full; 0 when the player has no boost.
        bool readyInDoubt = false;     ///< A restarted client may have built its table after it was told.
        double coolDownEnd = 0;
        std::vector<Mark> marks;
        std::map<int32_t, int32_t> payoutBonus;  ///< Per cent, by card.
    };

    Boosts& boosts() const;
    Seat& seatOf(const Player& player) const;
    Play* playOf(const Player& player);
    bool happens(int32_t times, int32_t outOf) const;
    std::vector<_ST_CARD_POS> pickCells(const Seat& seat, const Play& play, std::optional<int32_t> card,
                                        int32_t count) const;

    void sendGauge(Player& player, const Play& play) const;
    void charge(Player& player, Play& play) const;
    std::vector<_ST_CARD_POS> aim(const Seat& seat, const Play& play, PropId boost) const;
    void hideTreasure(Seat& seat, Play& play, PropId powerUp) const;
    static void collect(Seat& seat, Play& play, const Mark& mark);
    void tryLuck(Seat& seat, const _ST_CARD_POS& cell) const;

    void onRoundStarted(const RoundStarted& event);
    void onRoundResumed(const RoundResumed& event);
    void onRoundOver(const RoundOver& event);
    void onCellDaubed(const CellDaubed& event);
    void onBingoWon(const BingoWon& event);
    void onBoostsGained(const BoostsGained& event);
    void onFire(Player& player, const MsgPropTriggerReq& request);

    Settings m_settings;
    std::map<int64_t, Play> m_plays;  ///< By player, while their round runs.
};

}  // namespace server
