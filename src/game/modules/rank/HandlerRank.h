#pragma once

#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"
#include "protocol/RankMessages.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

/// Raised on HandlerRank.
struct HandlerRankEvent : IEvent {
    explicit HandlerRankEvent(std::string_view id, int32_t board = 0) : IEvent(id), serverType(board) {}

    EVENT_ID(EVENT_RECEIVE_RANK_LIST);  ///< With the server type: the board's last page has come.
    EVENT_ID(EVENT_RECEIVE_REWARD_LIST);
    EVENT_ID(EVENT_UPDATE_SELF_RANK_REWARD);  ///< With the server type.
    EVENT_ID(EVENT_NOFITY_PROFILE_INFO);      ///< With the player and the head.
    EVENT_ID(EVENT_SELF_RANK_CHANGE);
    EVENT_ID(UPDATE_SELE_RANK_HEAD);         ///< The player has chosen another head.
    EVENT_ID(UPDATE_MYSELF_RANK_LIST_HEAD);  ///< The player's login platform has changed.

    int32_t serverType;
    int64_t playerId = 0;
    int32_t headId = 0;
};

/// The six leaderboards as the server last told them: their rows and prizes, and the player's ranks and winnings. A
/// board is a kind and a duration, which the server knows as one number, the server type. An unknown board is empty.
class HandlerRank : public IMsgHandler {
public:
    enum class RANK_TYPE : int32_t { NONE = -1, BINGOS, SPENT_COINS, EXPERIENCE };
    enum class RANK_DURATION_TYPE : int32_t { DAILY = 1, WEEKLY };

    // Of prizes and winnings; 1 and 2 are coins and gems.
    static constexpr uint8_t kRewardExperience = 3;
    static constexpr uint8_t kRewardBoost = 4;

    struct PLAYER_RANK_INFO_tag {
        int64_t playerId = 0;
        std::string name;
        int16_t rank = 0;
        int16_t level = 0;
        int32_t headId = 0;  ///< A built-in head, or 0 for the player's photo.
        int32_t value = 0;
    };

    struct SELF_RANK_DATA_tag {
        static constexpr uint32_t kUnranked = 1000;

        [[nodiscard]] bool isRanked() const { return rank < kUnranked; }

        uint32_t previousRank = 0;  ///< Before the last change; 0 when there has been none.
        uint32_t rank = 0;
        int32_t value = 0;
        int32_t serverType = 0;
    };

    using Rows = std::vector<PLAYER_RANK_INFO_tag>;
    using PrizeTable = std::vector<MsgRankQueryRewardAck::stReward>;
    using Winnings = std::vector<MsgRankRewardNotify::stReward>;  ///< At most one of each type.

    static HandlerRank& getInstance();
    static constexpr int32_t calculateServerType(RANK_TYPE kind, RANK_DURATION_TYPE duration)
    {
        return static_cast<int32_t>(duration) + 2 * static_cast<int32_t>(kind);
    }

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    /// Always asks the server, and makes the board the current one.
    void requestRankData(RANK_TYPE kind, RANK_DURATION_TYPE duration);
    /// Raises EVENT_RECEIVE_REWARD_LIST at once when the table is known.
    void requestRankPrize(RANK_TYPE kind, RANK_DURATION_TYPE duration);
    void requestRankProfile(int64_t playerId, const std::string& name);

    const Rows& getRankInfo(int32_t serverType) const;
    const PrizeTable& getRankPrizeInfo(int32_t serverType) const;
    /// Minutes between two payments; 1 until the prize table has come.
    int32_t getRankPrizeInterval(int32_t serverType) const;
    /// All that was won since the login.
    const Winnings& getSelfRankReward(int32_t serverType) const;
    const SELF_RANK_DATA_tag& getSelfRankByRankType(int32_t serverType) const;
    /// The player as a row, with no name, rank or value.
    const PLAYER_RANK_INFO_tag& getSelfRankInfo();

    const MsgRankQueryProfileAck::Totals& getProfileInfo() const { return m_state.profile; }
    /// Of the player whose profile was last asked for.
    const std::string& getSearchName() const { return m_state.searchName; }
    /// Seconds to the next payment of prizes.
    int32_t getRemainCollectTime() const { return m_state.collectTimer.getRemain(); }
    RANK_TYPE getCurrRankType() const { return m_state.currentKind; }
    int32_t getCurrRankServerType() const { return m_state.currentServerType; }

    /// Takes the board whose pop-up has waited longest; 0 when none waits.
    int32_t popRankRewardServerType();

    void onMsgRankQueryAck(const MsgRankQueryAck& message);
    void onMsgQueryRewardAck(const MsgRankQueryRewardAck& message);
    void onMsgRankQueryProfileAck(const MsgRankQueryProfileAck& message);
    void onMsgRankRewardNotify(const MsgRankRewardNotify& message);
    void onMsgRankTopUpdate(const MsgRankTopUpdate& message);
    void onMsgRankRewardReceive(const MsgRankRewardReceive& message);

private:
    struct State {
        PLAYER_RANK_INFO_tag self;
        std::array<SELF_RANK_DATA_tag, 7> selfRanks;  ///< By server type, as are the maps.
        std::map<int32_t, Rows> rows;
        std::map<int32_t, PrizeTable> prizeTables;
        std::map<int32_t, int32_t> prizeIntervals;
        std::map<int32_t, Winnings> winnings;
        std::deque<int32_t> pendingPopUps;
        CustomTimer collectTimer;
        MsgRankQueryProfileAck::Totals profile;
        std::string searchName;
        RANK_TYPE currentKind = RANK_TYPE::BINGOS;
        int32_t currentServerType = 0;
    };

    void appendRows(const MsgRankQueryAck& message);
    void takeOwnRow(const MsgRankQueryAck& message);
    void updateSelfRank(int32_t rank, size_t serverType);
    void updateMyselfRankInfo(int32_t headId);
    void onSystemHeadChanged();
    void onLoginPlatformChanged();

    State m_state;
};
