#pragma once

#include "game/modules/mini_game/HandlerMiniGameEvent.h"
#include "game/net/IMsgHandler.h"

#include <cstdint>

struct MsgMiniGameBingoTimes;

/// The player's way to a room's bonus game.
class HandlerMiniGame : public IMsgHandler {
public:
    /// The bingos collected towards the next game.
    struct BingoTimes {
        int32_t times = 0;  ///< The server's key for the count.
        int32_t bingoCount = 0;
        int32_t neededCount = 6;  ///< 0 where there is no bonus game.
    };

    static HandlerMiniGame& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    const BingoTimes& getBingoTimesInfo() const { return m_bingoTimes; }
    /// What the room shows. It lags behind the server's count until an animation has delivered the new stars.
    const BingoTimes& getClientBingoTimesInfo() const { return m_clientBingoTimes; }
    void synchronizeClientBingoTimesInfo();
    bool canCollectBalls() const { return m_bingoTimes.neededCount > 0; }
    void setDefualtNeedBallNum(int32_t count);
    void modifyBingoTimes(int32_t count) { m_bingoTimes.bingoCount = count; }

    void onMsgBingoTimes(const MsgMiniGameBingoTimes& message);

private:
    void raise(std::string_view id) { dispatchEvent(HandlerMiniGameEvent(id)); }

    BingoTimes m_bingoTimes;
    BingoTimes m_clientBingoTimes;
    bool m_bingoTimesReceived = false;
};
