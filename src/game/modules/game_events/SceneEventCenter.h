#pragma once

#include "ui/IScreen.h"

/// The sub-scene that holds `PanelEventCenter`.
class SceneEventCenter : public IScreen {
public:
    bool initialize() override;
    void terminate() override;
    void onEnterScreen() override;
    void onExitScreen() override;
};
