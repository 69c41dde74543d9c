#pragma once

#include "ui/IScreen.h"

/// The lobby's screen. It owns PanelLobby.
class SceneLobby : public IScreen {
public:
    bool initialize() override;
    void terminate() override;
    void onEnterScreen() override;
    void onExitScreen() override;
};
