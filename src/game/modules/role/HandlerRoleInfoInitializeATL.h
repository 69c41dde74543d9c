#pragma once

#include "game/modules/login/ServerWaitStep.h"

/// The start-up step that waits for the player's record. It listens from its construction, since that may arrive while
/// an earlier step still runs.
class HandlerRoleInfoInitializeATL final : public ServerWaitStep {
public:
    explicit HandlerRoleInfoInitializeATL(std::string name);

private:
    void startLoading() override;
    void onRoleInfoInitialized();

    bool m_arrived = false;
};
