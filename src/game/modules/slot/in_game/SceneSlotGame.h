#pragma once

#include "ui/IScreen.h"

/// The slot machine's screen. It makes and ends the machine, the auto-spin drawer and the spin bar.
class SceneSlotGame : public IScreen {
public:
    bool initialize() override;
    void terminate() override;
    void onExitScreen() override;
    void onEnterScreen() override;

protected:
    /// Nothing of its own: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SceneSlotGame>(); }
};
