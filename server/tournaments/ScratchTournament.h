#pragma once

#include "protocol/ScratchMessages.h"
#include "server/Feature.h"

#include <map>
#include <vector>

namespace server {

/// A player's part in the scratch-card tournament.
struct ScratchEntry {
    static constexpr std::string_view kKey = "scratchEntry";

    int32_t day = 0;  ///< The day that the next two are of.
    int32_t power = 0;
    int32_t targetsClaimed = 0;
    std::vector<int32_t> unpaidRanks;  ///< Of days that ended while the player was away.

    void fields(auto& io)
    {
        io("day", day)("power", power)("targetsClaimed", targetsClaimed)("unpaidRanks", unpaidRanks);
    }
};

/// The scores of the day's tournament.
struct ScratchBoard {
    static constexpr std::string_view kKey = "scratchBoard";

    int32_t day = 0;
    std::map<int64_t, int32_t> scores;  ///< By player.

    void fields(auto& io) { io("day", day)("scores", scores); }
};

/// The scratch-card tournament, which lasts a day: power, scores, their targets, the ranking and its prizes. Its rounds
/// are played by `ScratchRules`.
class ScratchTournament final : public Feature {
public:
    struct Target {
        int32_t score = 0;
        Reward reward;

        void fields(auto& io) { io("score", score)("reward", reward); }
    };

    struct RankPrize {
        int32_t downToRank = 0;
        Reward reward;  ///< Coins or cash.

        void fields(auto& io) { io("downToRank", downToRank)("reward", reward); }
    };

    struct Settings {
        int32_t maxPower = 5;  ///< What each day fills up to, and what a purchase adds.
        Reward powerPrice;
        int32_t rangesPerCard = 3;
        std::vector<Reward> hiddenRewards;
        std::vector<int32_t> eventSeconds;  ///< From the start of a round.
        int32_t rangeScore = 0;
        int32_t eventScore = 0;
        int32_t bingoScore = 0;
        std::vector<Target> targets;
        std::vector<RankPrize> rankPrizes;
        int32_t bestBotScore = 0;  ///< At the end of a day.

        void fields(auto& io)
        {
            io("maxPower", maxPower)("powerPrice", powerPrice)("rangesPerCard", rangesPerCard);
            io("hiddenRewards", hiddenRewards)("eventSeconds", eventSeconds)("rangeScore", rangeScore);
            io("eventScore", eventScore)("bingoScore", bingoScore)("targets", targets)("rankPrizes", rankPrizes);
            io("bestBotScore", bestBotScore);
        }
    };

    explicit ScratchTournament(World& world);

    void onLogin(Player& player) override { payRanks(player); }
    void onTick() override { turnDay(); }

    const Settings& settings() const { return m_settings; }
    /// Without the one that is set aside for cards already bought.
    int32_t powerOf(Player& player);
    void addPower(Player& player, int32_t amount) { entryOf(player).power += amount; }
    void addScore(const Player& player, int32_t points);
    void sendInfo(Player& player);

private:
    using Row = MsgScratchInfo::_ST_RANK_REWARD;

    void onQuery(Player& player, const MsgScratchQuery&) { sendInfo(player); }
    void onBuyPower(Player& player, const MsgScratchBuyTicketReq& request);
    void onRankQuery(Player& player, const MsgScratchRankQuery& request);
    void onClaim(Player& player, const MsgScratchExtraRewardReq& request);

    ScratchEntry& entryOf(Player& player);
    int32_t scoreOf(const Player& player) const;
    /// A score of 0 when all have been claimed.
    Target nextTarget(Player& player);

    /// The board's day as it stands now, best first, with the bots.
    std::vector<Row> ranking() const;
    Reward prizeFor(int32_t rank) const;
    void turnDay();
    void payRanks(Player& player);

    Settings m_settings;
};

}  // namespace server
