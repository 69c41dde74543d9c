#pragma once

#include "server/mini_games/MiniGame.h"

#include <vector>

class Random;

namespace server {

/// Cards are turned one by one, each adding its rate, until a blank one ends the game. The first is never blank.
class OpenCardGame final : public MiniGame {
public:
    struct Rules {
        std::vector<int16_t> prizes;
        int32_t blanks = 0;

        void fields(auto& io) { io("prizes", prizes)("blanks", blanks); }
    };

    OpenCardGame(const Rules& rules, Random& random);

    void play(int32_t step, double now, MsgMiniGamePlayAck& answer) override;
    int32_t finish() override;

private:
    bool isOver() const { return m_opened == m_deck.size() || (m_opened > 0 && m_deck[m_opened - 1] == 0); }
    void openNext();

    std::vector<int16_t> m_deck;  ///< In the order in which they are turned, whichever the player touches.
    size_t m_opened = 0;
    int32_t m_rate = 0;
};

}  // namespace server
