#pragma once

#include "server/mini_games/MiniGame.h"
#include "server/slots/SlotMachine.h"

#include <bitset>

namespace server {

/// A few spins of a slot machine on which wilds land and stay. A rate is a number of line bets.
class RespinGame final : public MiniGame {
public:
    struct Rules {
        uint8_t spins = 0;
        double wildChance = 0;  ///< That a spin brings one.
        SlotMachine machine;

        void fields(auto& io) { io("spins", spins)("wildChance", wildChance)("machine", machine); }
    };

    /// Both must outlive the game.
    RespinGame(const Rules& rules, Random& random) : m_rules(rules), m_random(random), m_spinsLeft(rules.spins) {}

    void play(int32_t, double, MsgMiniGamePlayAck& answer) override { answer.respin = spin(); }
    int32_t finish() override;

private:
    using Cells = std::bitset<ReelWindow::kRows * ReelWindow::kReels>;

    MsgMiniGamePlayAck::Respin spin();
    /// The cell, or -1.
    int16_t landWild();
    static Cells winningCells(const SpinOutcome& outcome);

    const Rules& m_rules;
    Random& m_random;
    uint8_t m_spinsLeft;
    Cells m_wilds;
    int32_t m_rate = 0;
};

}  // namespace server
