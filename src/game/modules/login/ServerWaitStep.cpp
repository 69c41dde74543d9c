#include "game/modules/login/ServerWaitStep.h"

#include "game/modules/login/HandlerLogin.h"

#include <algorithm>

void ServerWaitStep::onStart()
{
    m_waited = 0;
    LoadingStep::onStart();
}

bool ServerWaitStep::onInternalUpdate(float dt)
{
    constexpr float kLongestFrame = 1;  // The time that the game spent suspended is not the server's fault.
    const bool waiting = LoadingStep::onInternalUpdate(dt);
    m_waited += std::min(dt, kLongestFrame);
    if (waiting && m_waited > HandlerLogin::kPatienceSeconds) {
        m_waited = 0;
        HandlerLogin::getInstance().giveUpWaiting();
    }
    return waiting;
}
