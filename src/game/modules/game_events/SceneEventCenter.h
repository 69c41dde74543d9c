#pragma once

#include "ui/IScreen.h"

/// The sub-scene that holds `PanelEventCenter`.
class SceneEventCenter : public IScreen {
public:
    bool initialize() override;
    void terminate() override;
    void onEnterScreen() override;
    void onExitScreen() override;

protected:
    /// Nothing of its own: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SceneEventCenter>(); }
};
