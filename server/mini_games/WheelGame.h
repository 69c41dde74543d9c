#pragma once

#include "server/mini_games/MiniGame.h"

#include <vector>

class Random;

namespace server {

/// A few spins of a wheel, all decided at the start and sent as one block of bytes.
class WheelGame final : public MiniGame {
public:
    struct Rules {
        std::vector<uint8_t> segments;  ///< Their rates, clockwise.
        uint8_t spins = 0;

        void fields(auto& io) { io("segments", segments)("spins", spins); }
    };

    WheelGame(const Rules& rules, int32_t bet, Random& random);

    void play(int32_t step, double now, MsgMiniGamePlayAck& answer) override;
    int32_t finish() override { return m_rate; }

private:
    std::vector<uint8_t> m_bytes;
    int32_t m_bet;
    int32_t m_rate = 0;
};

}  // namespace server
