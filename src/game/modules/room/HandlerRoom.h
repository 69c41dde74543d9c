#pragma once

#include "game/modules/room/HandlerRoomEvent.h"
#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"
#include "protocol/RoomMessages.h"
#include "ui/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class MsgBoxEvent;
struct HandlerGameEvent;

/// The bingo room that the player is in, as the server last told it, and the rooms' texts. It sends the requests to
/// enter, leave, buy and bet, and refuses those that its state makes pointless.
class HandlerRoom : public IMsgHandler {
public:
    /// Entered and left without the server.
    static constexpr int32_t kDuelRoomId = 502;
    /// Where the guide plays its round.
    static constexpr int32_t kNewbieRoomId = 1;

    enum class REQUEST_STATE : int32_t { IDLE = 0, ENTERING, ENTERED, LEAVING, BUYING, BOUGHT };
    enum class GAME_STATE : int32_t { NONE = 0, COUNT_DOWN, RUNNING };

    using PlayerInfo = MsgPlayerList::stInfo;

    struct ROOM_TIP_tag {
        int32_t id = 0;
        std::string text;
        std::string imageId;
    };

    struct UNLOCK_TIP_tag {
        int32_t level = 0;
        std::string name;
        std::string title;
        std::string desc1;
        std::string desc2;
        std::string picId;
        std::string baseDesc;
    };

    struct ROOM_RULE_tag {
        int32_t resId = 0;
        std::string title;
        std::string content;
        std::string activityContent;
        std::string roomTip;
    };

    /// A bet that a bingo comes within so many balls.
    struct StakeBet {
        int32_t ballLimit = 0;
        int32_t cash = 0;
        int32_t reward = 0;
        bool rewarded = false;
    };

    static HandlerRoom& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps what was read from files.
    bool reset() override;

    // The room

    REQUEST_STATE getRequestState() const { return m_visit.request; }
    bool isEnteringRoom() const { return m_visit.request == REQUEST_STATE::ENTERING; }
    bool isEnteredRoom() const { return m_visit.request > REQUEST_STATE::ENTERING; }
    bool isLeavingRoom() const { return m_visit.request == REQUEST_STATE::LEAVING; }
    bool isInBingoRoom() const { return m_visit.roomId != 0; }
    /// While entering, the room that was asked for.
    int32_t getCurrRoomId() const { return isEnteringRoom() ? m_visit.requestedRoomId : m_visit.roomId; }
    /// The theme of the current room; 1 when the room is not listed.
    int32_t getCurrRoomResId() const;
    RoomType getRoomType() const { return m_visit.type; }

    GAME_STATE getGameState() const { return m_visit.game; }
    bool isRunningGame() const { return m_visit.game == GAME_STATE::RUNNING; }
    bool isCountDown() const { return !m_countDown.isTimerOver(); }
    int32_t getRemainSeconds() const { return m_countDown.getRemain(); }
    int32_t getLeftBingo() const { return m_visit.bingosLeft; }
    /// The bingos that the round started with.
    int32_t getMaxBingo() const { return m_visit.bingosAtStart; }
    void syncRoomState(MsgRoomState::State serverState);

    /// In cash.
    int32_t getCardPrice() const { return m_visit.cardPrice; }
    int32_t getCardNum() const { return m_visit.cardCount; }
    void setCardNum(int32_t count) { m_visit.cardCount = count; }
    /// The last purchase's number of cards less one; -1 before any.
    int32_t getCardOption() const { return m_visit.cardOption; }
    /// From a purchase until its round starts.
    bool hasBoughtCard() const { return m_visit.bought; }
    /// From the end of a round that won card picks until they are made.
    bool isWaitFlipCard() const { return m_visit.waitingForPicks; }
    void resetWaitFlipCard() { m_visit.waitingForPicks = false; }

    const std::vector<PlayerInfo>& getPlayerList() const { return m_visit.players; }
    /// Those who came last.
    const std::vector<PlayerInfo>& getNewPlayerList() const { return m_visit.newPlayers; }
    /// The built-in head; 0 for a player who is not in the room.
    int32_t getPlayerSysHead(int64_t playerId) const;

    const StakeBet& getBet() const { return m_visit.bet; }
    int32_t getBetBallLimit() const { return m_visit.bet.ballLimit; }
    /// Stake to reward.
    const std::map<int32_t, int32_t>& getBetCfg() const { return m_betOffers; }
    void setBetCash(int32_t cash) { m_visit.bet.cash = cash; }
    void resetBet() { m_visit.bet = {}; }

    // Requests; false when refused

    bool requestEnterRoom(int32_t roomId);
    /// Asks the player first, and gives false, while card picks remain.
    bool requestLeaveRoom(int32_t roomId);
    void requestLeaveRoomInternal(int32_t roomId);
    /// Shows the out-of-cash box to a player who cannot pay.
    bool requestBuyCard(int32_t count);
    void requestBet();
    void requestBoxSkip();
    void enterTournament1v1();
    void leaveTournament1v1();

    // The guide's round: the server's answers, made here

    void betByNewbie();
    void buyCardByNewbie();
    void countdownByNewbie();
    void onLeaveRoomByNewbie(int32_t roomId);

    void onMsgEnterRoomReturn(const MsgEnterRoomAck& message);
    void onMsgLeaveRoomReturn(const MsgLeaveRoomAck& message);
    void onMsgBuyCardReturn(const MsgBuyCardAck& message);
    void onMsgUpdateRoomState(const MsgRoomState& message);
    void onMsgGetPlayerList(const MsgPlayerList& message);
    void onMsgStakeBetConfig(const MsgStakeBetRoomCfg& message);
    void onMsgStakeBetAck(const MsgStakeBetAck& message);
    void onMsgStakeBetReward(const MsgStakeBetReward& message);

    // Texts and offsets. What the files lack is empty, zero or null.

    void loadRoomNameXml();
    void loadUnlockXml();
    void loadRuleXml();

    std::string getRoomNameById(int32_t roomId) const;
    const ROOM_RULE_tag* getRoomRule(int32_t roomId) const;
    const ROOM_RULE_tag* getRoomRuleByResId(int32_t resId) const;
    /// Falls back on the first theme's.
    std::string getRoomRuleTip(int32_t roomId) const;
    Point getTitleOffset(int32_t roomId) const;
    Point getBallOffset(int32_t roomId) const;
    Point getBallOffsetByResId(int32_t resId) const;
    /// The theme whose sound package this one uses.
    int32_t getUseBgmThemeResId(int32_t resId) const;
    std::string getGameTipByRoomId(int32_t roomId) const;
    const UNLOCK_TIP_tag* getUnlockTip(int32_t level) const;
    /// Each tip in turn, from the last to the first.
    const ROOM_TIP_tag* getRandomRoomTip();

private:
    /// All that ends when the player leaves.
    struct Visit {
        REQUEST_STATE request = REQUEST_STATE::IDLE;
        GAME_STATE game = GAME_STATE::NONE;
        int32_t requestedRoomId = 0;
        int32_t roomId = 0;
        int32_t roomIdToLeave = 0;
        RoomType type = RoomType::Normal;
        int32_t cardPrice = 0;
        int32_t cardOption = -1;
        int32_t cardCount = 0;
        bool bought = false;
        bool waitingForPicks = false;
        int32_t bingosLeft = 0;
        int32_t bingosAtStart = 0;
        StakeBet bet;
        std::vector<PlayerInfo> players;
        std::vector<PlayerInfo> newPlayers;
        size_t tipsToGo = 0;
    };

    /// By theme, except where noted.
    struct Texts {
        std::map<int32_t, std::string> names;
        std::map<int32_t, ROOM_RULE_tag> rules;
        std::map<int32_t, Point> titleOffsets;
        std::map<int32_t, Point> ballOffsets;
        std::map<int32_t, int32_t> musicThemes;
        std::map<int32_t, std::string> gameTips;       ///< By room.
        std::map<int32_t, UNLOCK_TIP_tag> unlockTips;  ///< By level.
        std::vector<ROOM_TIP_tag> roomTips;
    };

    void takeRoom(const MsgEnterRoomAck& room);
    void announceEntry(bool showRules);
    void askBeforeLeaving(int32_t picks);
    void raise(std::string_view id) { dispatchEvent(HandlerRoomEvent(id)); }

    void onStartGame(const HandlerGameEvent& event);
    void onGameOver();
    void onMsgBoxLeaveRoomClosed(const MsgBoxEvent& event);

    Visit m_visit;
    CustomTimer m_countDown;
    std::map<int32_t, int32_t> m_betOffers;
    Texts m_texts;
};
