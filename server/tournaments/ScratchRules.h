#pragma once

#include "protocol/ScratchMessages.h"
#include "server/bingo/RoomRules.h"

#include <map>

namespace server {

class Player;
class ScratchTournament;

/// The scratch room. A play is four cards for one power. Pairs of cells hide rewards, the fuse's events mark cells that
/// score when they are daubed, and a card wins by itself.
class ScratchRules final : public RoomRules {
public:
    explicit ScratchRules(ScratchTournament& tournament) : m_tournament(tournament) {}

    Card::Numbers dealCard(Random& random) const override { return dealFullCard(random, false); }
    bool isBingo(const Card& card, int32_t index) const override;
    bool winsUnasked() const override { return true; }

    std::optional<Reward> charge(Seat& seat, int32_t cards) override;
    void onCardsBought(Seat& seat) override;
    void announceRound(Seat& seat) override;
    void onDaubed(Seat& seat, const _ST_CARD_POS& position) override;
    void onBingo(Seat& seat, int32_t index) override;
    void onTick(Seat& seat) override;
    void onRoundEnding(Seat& seat) override;

private:
    using Range = MsgScratchRange::_ST_CARD_RANGE_POS;

    struct Play {
        double startedAt = 0;
        MsgScratchRange hidden;
        std::vector<MsgScratchEvent> events;  ///< Those that have fired.

        bool isMarked(const _ST_CARD_POS& position) const;
    };

    Play startPlay(Seat& seat) const;
    void uncover(Seat& seat, const Range& range) const;
    void score(Player& player, int32_t points) const;

    ScratchTournament& m_tournament;
    std::map<const Player*, Play> m_plays;
};

}  // namespace server
