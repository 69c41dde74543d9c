#pragma once

#include "ui/IScreen.h"

/// The lobby's screen. It owns PanelLobby.
class SceneLobby : public IScreen {
public:
    bool initialize() override;
    void terminate() override;
    void onEnterScreen() override;
    void onExitScreen() override;

protected:
    /// Nothing of its own: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SceneLobby>(); }
};
