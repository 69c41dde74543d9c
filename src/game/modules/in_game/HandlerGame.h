#pragma once

#include "game/modules/in_game/HandlerGameEvent.h"
#include "game/net/IMsgHandler.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class MsgBoxEvent;

/// The current bingo round: the player's cards and daubs, the balls drawn, and what the round has won. The server
/// decides every outcome; a daub shows at once and is not taken back when the server refuses it.
///
/// Pointers into the round last until the next message.
class HandlerGame : public IMsgHandler {
public:
    /// Of one card.
    enum class STATE_GAME : int32_t { NONE = 0, PLAYING = 1, BINGO = 2, FAILED = 3 };

    /// Row by row; 0 is the free centre. A 3 x 3 card uses the top left.
    using CardNumbers = std::array<uint8_t, 25>;
    using TreasurePos = MsgTreasureEvent::_ST_TREASURE_POS;
    using PuzzleWord = MsgPuzzleCardInfo::_PuzzleFlag;

    static constexpr int32_t kBallPlain = 0;
    static constexpr int32_t kBallWithSeven = 2;
    static constexpr int32_t kBallSpecial = 3;  ///< Shows its letter.

    struct BALL_INFO_tag {
        int32_t number = 0;
        int32_t column = 0;
        int32_t type = kBallPlain;
    };

    struct MARK_INFO_tag {
        int32_t card = 0;
        int32_t column = 0;
        int32_t row = 0;
        int32_t experience = 0;
    };

    struct TALK_MESSAGE_INFO_tag {
        std::string name;
        std::string text;
        int64_t playerId = 0;
        int32_t headId = 0;
    };

    struct RoundSummary {
        int64_t coins = 0;
        int32_t cash = 0;
        int32_t boosts = 0;
    };

    struct CellPos {
        int32_t row = 0;
        int32_t column = 0;
    };

    /// A stage room's cell gets another number. The index counts in rows as wide as the card.
    struct CellMove {
        int32_t index = 0;
        int32_t number = 0;
    };

    static HandlerGame& getInstance();

    bool initialize() override;
    bool terminate() override { return reset(); }
    bool reset() override;

    bool isGameStart() const { return m_state == RoundState::PLAYING; }
    bool isGameOver() const { return m_state == RoundState::OVER; }

    // Cards

    int32_t getNumCards() const { return static_cast<int32_t>(m_cards.size()); }
    bool isCardInited() const { return !m_cards.empty(); }
    const CardNumbers* getCardInfo(int32_t card) const;
    /// -1 outside the card.
    int32_t getCardDataByPos(int32_t card, int32_t row, int32_t col) const;
    std::optional<CellPos> getNumPos(int32_t card, int32_t number) const;
    const std::vector<PuzzleWord>& getPuzzleInfo() const { return m_puzzleWords; }
    const std::vector<TreasurePos>& getTreasurePos() const { return m_result.treasures; }
    /// What has happened since these cards were dealt and must stay on show: bingos, words, letters, buried treasures.
    const std::vector<HandlerGameEvent>& getRoundEvents() const { return m_roundEvents; }
    /// Raises those again, for a table that was built after they came.
    void repeatRoundEvents();

    STATE_GAME getBingoState(int32_t card) const;
    bool checkBingoState(int32_t card, STATE_GAME state) const { return getBingoState(card) == state; }
    /// Whether a boost made the card's bingo.
    bool isPropBingo(int32_t card) const;
    /// The cards still in play.
    int32_t getUnBingoCardNum() const;
    void setBingoState(STATE_GAME state);
    void setBingoState(int32_t card, STATE_GAME state, bool boost);
    /// Whether the card is in play and its daubs make a bingo by the room's rule.
    bool CheckBingo(int32_t card) const;

    // Balls

    const std::vector<BALL_INFO_tag>& getVecBallInfo() const { return m_balls; }
    const BALL_INFO_tag* getBallInfoByIndex(int32_t index) const;
    /// Null once the round is over.
    const BALL_INFO_tag* getBallInfoByNumber(int32_t number) const;
    /// The ball that the strip shows next.
    const BALL_INFO_tag* getNextBallInfo() const { return getBallInfoByIndex(m_play.ballIndex); }
    int32_t getCurrBallIndex() const { return m_play.ballIndex; }
    /// Moves on to the next ball; false at the last.
    bool UpdateBallInfo();
    /// Whether all balls are drawn, or none.
    bool isReportEnd() const;
    bool checkHasReported(int32_t col, int32_t number) const;
    bool isPveEqualCurrentReport(int32_t number) const { return !m_balls.empty() && m_balls.back().number == number; }

    // Daubs

    /// Of those that the server has acknowledged, in its order.
    const MARK_INFO_tag* getMarkInfo(int32_t index) const;
    bool isMarked(int32_t card, int32_t cell) const;
    bool isMarked(int32_t card, int32_t row, int32_t col) const;
    /// The key is `GameDefine::formatPrimaryKey`'s.
    void setMarked(int32_t key, bool marked);

    // What the round has won

    int32_t getBingoCount() const { return m_result.bingoCount; }
    /// Ascending.
    const std::vector<int32_t>& getBingoRank() const { return m_result.ranks; }
    /// Of the last claim.
    int32_t getSelfRank() const { return m_ownRank; }
    int32_t getCardRewardCount() const { return m_result.picks; }
    int32_t getCardRewardRemainCnt() const { return m_result.picksLeft; }
    /// Under the cards that were not picked.
    const std::vector<_ST_REWARD>& getOtherCardReward() const { return m_result.otherCardRewards; }
    int32_t getBoxRewardCount() const { return m_boxCount; }
    /// For each chest, in coins.
    int32_t getBoxCost() const { return m_boxCost; }
    const std::map<RewardType, _ST_REWARD>& getBoxReward() const { return m_result.boxRewards; }
    int32_t getBoxRewardByType(RewardType type) const;

    const RoundSummary& getRoundSummary() const { return m_summary; }
    void addSummaryData(int64_t coins, int32_t cash, int32_t boosts);
    /// Also notes the player's progress, from which the summary's bar starts.
    void resetSummaryData();
    void clearDataAfterSummary();

    // The player at the round's start; before any round, as they are now.

    int64_t getLastExpInGame() const;
    int64_t getLastMaxExpInGame() const;
    int32_t getLastRoleLevel() const;
    /// 0 for any other level.
    int32_t getLastNodeId(int32_t level) const { return level == m_start.level ? m_start.nodeId : 0; }

    /// The newest lines that came before the chat dialog was built, oldest first.
    const std::deque<TALK_MESSAGE_INFO_tag>& getMessageCacheInfo() const { return m_talkCache; }
    void clearTalkMessageCache() { m_talkCache.clear(); }
    /// While the dialog exists, lines are raised as events instead of being kept.
    void setTalkDialogBuilt(bool built) { m_talkDialogBuilt = built; }

    // Requests

    static void requestEnterGame();
    /// False outside a round.
    bool requestMarkNumber(int32_t card, int32_t row, int32_t col);
    /// False outside a round, and for the round's first false claim, about which the player is asked.
    bool requestBingo(int32_t card);
    void requestCardReward(int32_t position);
    static void requestBoxReward();
    void requestContinueBingo(uint8_t choice);
    void requestSendMessage(const std::string& text);

    /// Makes a state for each card that the room allows.
    void initGameData();
    /// A duel has no start message.
    void on1v1MatchStart();

    // Stage rooms

    /// False for a card that the player does not hold.
    bool modifyCardInfo(int32_t card, const std::vector<CellMove>& moves);
    void stageStart();
    void stageOver();

    // The guide's round

    void startByNewbie();
    static void buyCardByNewbie();

    void onMsgGameStart(const MsgGameStart& message);
    void onMsgGameOver(const MsgGameOver& message);
    void onMsgCardInfo(const MsgCardInfo& message);
    void onMsgShowNumber(const MsgShowNumber& message);
    void onMsgMarkNumberReturn(const MsgMarkNumberAck& message);
    void onMsgBingoReturn(const MsgBingoAck& message);
    void onMsgTalk(const MsgTalk& message);
    void onMsgBingoOtherPlayer(const MsgBingoByOtherPlayer& message);
    void onMsgCardRewardAck(const MsgCardRewardAck& message);
    void onMsgTreasureEvent(const MsgTreasureEvent& message);
    void onMsgBoxRewardAck(const MsgBoxRewardAck& message);
    void onMsgBingoReward(const MsgBingoReward&) {}
    void onMsgPuzzleCardInfo(const MsgPuzzleCardInfo& message);
    void onMsgPuzzleMarkNumberAct(const MsgPuzzleMarkNumberAck& message);

private:
    enum class RoundState { IDLE, PLAYING, OVER };

    struct CARD_STATE_tag {
        STATE_GAME state = STATE_GAME::NONE;
        bool boostBingo = false;
    };

    /// All that ends with the round.
    struct Play {
        std::map<int32_t, BALL_INFO_tag> ballsByNumber;
        int32_t ballIndex = 0;
        std::vector<MARK_INFO_tag> marks;
        bool badBingoAsked = false;
        int32_t badBingoCard = -1;
    };

    /// All that lasts until the next round starts.
    struct Result {
        int32_t bingoCount = 0;
        std::vector<int32_t> ranks;
        int32_t picks = 0;
        int32_t picksLeft = 0;
        std::vector<_ST_REWARD> otherCardRewards;
        std::map<RewardType, _ST_REWARD> boxRewards;
        std::vector<TreasurePos> treasures;
    };

    struct Progress {
        int64_t exp = 0;
        int64_t maxExp = 0;
        int32_t level = 0;
        int32_t nodeId = 0;
    };

    void startRound(int32_t bingosLeft);
    void resetGameData(bool keepBalls);
    void showBadBingoAlert(int32_t card);
    void raiseRoundEvent(HandlerGameEvent event);
    void raise(std::string_view id) { dispatchEvent(HandlerGameEvent(id)); }

    void onLeaveRoom();
    void onConnectionBreak() { m_connectionBroken = true; }
    void onMsgBoxBadBingoAlertClose(const MsgBoxEvent& event);

    RoundState m_state = RoundState::IDLE;
    std::vector<CardNumbers> m_cards;
    std::vector<CARD_STATE_tag> m_cardStates;
    std::vector<PuzzleWord> m_puzzleWords;
    std::vector<HandlerGameEvent> m_roundEvents;
    std::vector<BALL_INFO_tag> m_balls;
    std::set<int32_t> m_marked;
    Play m_play;
    Result m_result;
    RoundSummary m_summary;
    Progress m_start;
    int32_t m_ownRank = 0;
    int32_t m_boxCount = 0;
    int32_t m_boxCost = 0;
    bool m_connectionBroken = false;
    bool m_talkDialogBuilt = false;
    std::deque<TALK_MESSAGE_INFO_tag> m_talkCache;
};
