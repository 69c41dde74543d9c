#pragma once

#include "base/ByteArray.h"
#include "game/modules/mini_game/HandlerMiniGameEvent.h"
#include "game/net/IMsgHandler.h"
#include "protocol/MiniGameMessages.h"

#include <cstdint>
#include <vector>

/// The session of a bonus game, which is all that its script hears of the server, and the bingos collected towards a
/// room's game. A request that does not fit the session's state gives false.
class HandlerMiniGame : public IMsgHandler {
public:
    /// The bingos collected towards the next game.
    struct BingoTimes {
        int32_t times = 0;  ///< The server's key for the count.
        int32_t bingoCount = 0;
        int32_t neededCount = 6;  ///< 0 where there is no bonus game.
    };

    /// The steps of a game's entry, as the server's log numbers them.
    enum class LogStep : uint32_t {
        RequestSent = 1,
        RequestNotSent,
        Entered,
        Refused,
        DownloadStarted,
        Downloaded,
        DownloadFailed,
    };

    static HandlerMiniGame& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Call it before each entry. It drops the handlers that are script functions, and keeps the others.
    bool reset() override;

    /// Asks for the game of the room or slot theme that the player is in.
    bool requestEnterMiniGame();
    bool requestMiniGameStage();
    bool requestMiniGameFindPair(int32_t index);
    bool requestMiniGameRespinSpin();
    bool requestLeaveMiniGame();
    /// Leaves even while a step is unanswered: for a game whose script cannot go on.
    void abandonMiniGame();

    bool isInMiniGame() const { return m_session.m_eState != State::MGS_IDLE; }
    /// Whether a request to enter went out and its answer, or a buffer game's result, is still on the way.
    bool isEntering() const { return m_entering; }
    /// The room or slot theme whose game this is.
    int32_t getCurrThemeId() const { return m_session.themeId; }
    static int32_t getCurrRequestEnterThemeId();
    static int32_t getMaxLines();
    /// The coins that rates multiply.
    int64_t getBet() const { return m_session.bet; }
    int32_t getTotalRate() const { return m_session.totalRate; }
    void serverLog(LogStep step, int32_t miniGameId) const;

    // Open card

    int32_t getStage() const { return m_session.stage; }
    bool isGameOver() const { return m_session.stage == 0; }
    /// 0 outside the list.
    int32_t getRateInfo(int32_t index) const;

    // Buffer

    const ByteArray& getResultByteArray() const { return m_resultBuffer; }

    // Find pair

    /// The result byte of the last answer, the entry's included.
    int32_t getFindPairResult() const { return m_session.result; }
    int32_t getIndex() const { return m_session.findPair.index; }
    int32_t getRemainSec() const { return m_session.findPair.remainingSeconds; }
    int32_t getPercent() const { return m_session.findPair.percent; }
    int64_t getPairValue() const { return m_session.findPair.pairValue; }

    // Respin. A cell is row x 5 + column.

    /// The cell of the wild that the last respin won; -1 for none.
    int32_t getWildPos() const { return m_session.wildPosition; }
    bool obtainWild() const { return m_session.wildPosition != kNoWild; }
    /// 0 outside the grid.
    int32_t getIconId(int32_t row, int32_t column) const;
    /// Whether the cell has held a wild in this game.
    bool hasWildIconAtPos(int32_t row, int32_t column) const;
    const std::vector<int32_t>& getWildPositions() const { return m_session.wildPositions; }
    /// The assertion box and 0 for an index outside the results.
    int32_t getRespinResult(int32_t index) const;
    int32_t getRemainSpin() const { return m_session.remainingSpins; }
    int32_t getAddedRate() const { return m_session.addedRate; }
    /// No answer names any.
    std::vector<int32_t> getWinLineIndex() const { return {}; }

    // The way to a room's game

    const BingoTimes& getBingoTimesInfo() const { return m_bingoTimes; }
    /// What the room shows. It lags behind the server's count until an animation has delivered the new stars.
    const BingoTimes& getClientBingoTimesInfo() const { return m_clientBingoTimes; }
    void synchronizeClientBingoTimesInfo();
    bool canCollectBalls() const { return m_bingoTimes.neededCount > 0; }
    void setDefualtNeedBallNum(int32_t count);
    void modifyBingoTimes(int32_t count) { m_bingoTimes.bingoCount = count; }

    void onMiniGameEnterResponse(const MsgMiniGameEnterAck& message);
    void onMiniGameStageResponse(const MsgMiniGamePlayAck& message);
    void onMiniGameLeaveResponse(const MsgMiniGameLeaveAck& message);
    void onMiniGameTimesResponse(const MsgMiniGameBingoTimes& message);

private:
    static constexpr int32_t kNoWild = -1;

    enum class State {
        MGS_IDLE,
        MGS_REQUESTING_ENTER,
        MGS_ENTERED,
        MGS_REQUESTING_STAGE,
        MGS_REQUESTING_LEAVE,
        MGS_REQUESTING_RESPIN,
    };

    struct Session {
        State m_eState = State::MGS_IDLE;
        MiniGameType m_eGametype = MiniGameType::MODEL_OPENCARD;
        int32_t themeId = 0;
        int32_t result = 0;
        int64_t bet = 0;
        int32_t stage = 1;
        int32_t totalRate = 0;
        std::vector<int16_t> rates;
        MsgMiniGamePlayAck::FindPair findPair;
        int32_t wildPosition = kNoWild;
        int32_t remainingSpins = 0;
        int32_t addedRate = 0;
        std::vector<uint8_t> icons;
        std::vector<int32_t> wildPositions;
    };

    void sendStep(State waiting, int32_t step);
    bool expectsPlayAnswer() const;
    void takeOpenCard(const MsgMiniGamePlayAck::OpenCard& answer);
    void takeBuffer(const MsgMiniGamePlayAck::Buffer& answer);
    void takeFindPair(const MsgMiniGamePlayAck::FindPair& answer);
    void takeRespin(const MsgMiniGamePlayAck::Respin& answer);
    void raise(std::string_view id) { dispatchEvent(HandlerMiniGameEvent(id)); }

    Session m_session;
    ByteArray m_resultBuffer;
    bool m_dispatchOnBuffer = false;  ///< The scene waits for a buffer game's result.
    bool m_entering = false;          ///< See isEntering; a broken line may have lost the answer.
    std::vector<int32_t> m_respinResults;

    BingoTimes m_bingoTimes;
    BingoTimes m_clientBingoTimes;
    bool m_bingoTimesReceived = false;
};
