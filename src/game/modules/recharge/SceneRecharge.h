#pragma once

#include "ui/IScreen.h"

/// The shop's scene, which is stacked over the current one. It shows `PanelRecharge`.
class SceneRecharge : public IScreen {
public:
    bool initialize() override;
    void terminate() override;
    void onEnterScreen() override;
    void onExitScreen() override;
};
