#pragma once

#include "game/modules/login/ServerWaitStep.h"

struct HandlerLoginEvent;
class MsgBoxEvent;

/// The start-up step that logs in to the game server, and offers a retry when the server refuses.
class HandlerLoginATL final : public ServerWaitStep {
public:
    using ServerWaitStep::ServerWaitStep;

private:
    void startLoading() override;
    void onLoginResult(const HandlerLoginEvent& event);
    void onRetryBoxClosed(const MsgBoxEvent& event);
};
