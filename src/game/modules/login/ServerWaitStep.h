#pragma once

#include "game/startup/LoadingStep.h"

/// A start-up step that waits for the login or game server, and gives the connection up when that stays silent.
class ServerWaitStep : public LoadingStep {
public:
    using LoadingStep::LoadingStep;

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;

private:
    float m_waited = 0;
};
