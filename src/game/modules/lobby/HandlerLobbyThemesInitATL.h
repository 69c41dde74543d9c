#pragma once

#include "game/modules/login/ServerWaitStep.h"

/// The start-up step that waits for the room list. It listens from its construction, since that may arrive while an
/// earlier step still runs.
class HandlerLobbyThemesInitATL final : public ServerWaitStep {
public:
    explicit HandlerLobbyThemesInitATL(std::string name);

private:
    void startLoading() override;
    void onRoomListUpdate();

    bool m_arrived = false;
};
