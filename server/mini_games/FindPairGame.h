#pragma once

#include "server/mini_games/MiniGame.h"

#include <vector>

class Random;

namespace server {

/// A game of memory against a clock that starts with the first card. A pair pays its rate, which is also its picture.
class FindPairGame final : public MiniGame {
public:
    struct Rules {
        std::vector<int32_t> pairs;  ///< Their rates, all different.
        uint16_t seconds = 0;

        void fields(auto& io) { io("pairs", pairs)("seconds", seconds); }
    };

    /// What a pick has done.
    enum class Result : uint8_t { Refused, FirstCard, Match, Mismatch, LastMatch, TimeUp };

    FindPairGame(const Rules& rules, Random& random);

    void play(int32_t card, double now, MsgMiniGamePlayAck& answer) override;
    bool tick(double now, MsgMiniGamePlayAck& answer) override;
    /// A game that was never begun pays half of all pairs.
    int32_t finish() override;

private:
    struct Card {
        int32_t rate = 0;
        bool found = false;
    };

    Result turn(size_t card);
    MsgMiniGamePlayAck::FindPair report(Result result, double now) const;

    std::vector<Card> m_cards;
    double m_seconds;
    std::optional<double> m_deadline;
    std::optional<size_t> m_turned;  ///< The first card of the two.
    size_t m_found = 0;
    int32_t m_rate = 0;
    bool m_over = false;
};

}  // namespace server
