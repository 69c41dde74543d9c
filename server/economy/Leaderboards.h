#pragma once

#include "protocol/RankMessages.h"
#include "server/Feature.h"
#include "server/economy/Prize.h"
#include "server/economy/Scores.h"

#include <array>
#include <map>
#include <vector>

namespace server {

struct BingoWon;
struct CoinsSpent;
struct ExperienceGained;

/// The daily and weekly boards of bingos, coins spent and experience, on which the players stand among the bots. At
/// each interval a board pays those who hold a prize rank, online or not; intervals that passed while the server was
/// down are made up for. A bot's score is a function of the time, so none is saved.
class Leaderboards final : public Feature {
public:
    explicit Leaderboards(World& world);

    void onLogin(Player& player) override;
    void onLogout(Player& player, LogoutReason) override { m_toldRanks.erase(player.id()); }
    void onTick() override;

    void addScore(Player& player, Feat feat, int64_t amount);

private:
    using Row = MsgRankQueryAck::stInfo;
    using Ranks = decltype(MsgRankTopUpdate::ranks);

    struct Tier {
        int16_t lastRank = 0;  ///< It begins below the tier before.
        Prize prize;

        void fields(auto& io) { io("lastRank", lastRank)("prize", prize); }
    };

    struct Payout {
        int32_t minutes = 0;
        std::vector<Tier> tiers;

        void fields(auto& io) { io("minutes", minutes)("tiers", tiers); }
    };

    struct Settings {
        std::vector<int32_t> botPace;  ///< By feat: the most that a bot achieves in a day.
        Payout daily;
        Payout weekly;

        void fields(auto& io) { io("botPace", botPace)("daily", daily)("weekly", weekly); }
    };

    struct Board {
        uint8_t number;  ///< As the client knows it.
        Feat feat;
        Span span;
        const Payout& payout;
    };

    const Board* findBoard(uint8_t number) const;
    int32_t scoreOf(const Bot& bot, Feat feat, Span span, int64_t time) const;
    /// All who have scored, from the top.
    std::vector<Row> standings(const Board& board, int64_t time) const;
    int32_t secondsToPayout(const Board& board) const;

    void settle();
    void award(const Board& board, int64_t time);
    void deliver(Player& player, bool atLogin);
    void tellRanks(std::span<Player* const> players);

    void onBingo(const BingoWon& event);
    void onCoinsSpent(const CoinsSpent& event);
    void onExperienceGained(const ExperienceGained& event);
    void onQueryRows(Player& player, const MsgRankQueryReq& request);
    void onQueryPrizes(Player& player, const MsgRankQueryRewardReq& request);
    void onQueryProfile(Player& player, const MsgRankQueryProfileReq& request);

    Settings m_settings;
    std::vector<Board> m_boards;
    std::map<int64_t, Ranks> m_toldRanks;  ///< By player.
    double m_nextRankCheck = 0;
};

}  // namespace server
