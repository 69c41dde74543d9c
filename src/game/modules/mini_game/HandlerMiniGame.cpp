#include "game/modules/mini_game/HandlerMiniGame.h"

#include "protocol/MiniGameMessages.h"

HandlerMiniGame& HandlerMiniGame::getInstance()
{
    static HandlerMiniGame instance;
    return instance;
}

bool HandlerMiniGame::initialize()
{
    subscribeMessage(this, &HandlerMiniGame::onMsgBingoTimes);
    return true;
}

bool HandlerMiniGame::reset()
{
    m_bingoTimes = {.times = m_bingoTimes.times};
    m_bingoTimesReceived = false;
    return true;
}

void HandlerMiniGame::synchronizeClientBingoTimesInfo()
{
    m_clientBingoTimes = m_bingoTimes;
    raise(HandlerMiniGameEvent::MINI_GAME_CLIENT_BINGO_UPDATE);
}

void HandlerMiniGame::setDefualtNeedBallNum(int32_t count)
{
    m_bingoTimes.neededCount = count;
    raise(HandlerMiniGameEvent::MINI_GAME_BINGO_TIMES);
}

void HandlerMiniGame::onMsgBingoTimes(const MsgMiniGameBingoTimes& message)
{
    const bool newCount = !std::exchange(m_bingoTimesReceived, true) || message.times != m_bingoTimes.times;
    m_bingoTimes = {message.times, message.bingoCount, message.neededCount};
    if (newCount)
        synchronizeClientBingoTimesInfo();
    raise(HandlerMiniGameEvent::MINI_GAME_BINGO_TIMES);
}
