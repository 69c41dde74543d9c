#pragma once

#include "ui/IScreen.h"

/// The scene of a bingo room while its table is not shown. It holds the one PanelRoom.
class SceneRoom : public IScreen {
public:
    /// False when it has been initialized before.
    bool initialize() override;
    void terminate() override;
    void onEnterScreen() override;
    void onExitScreen() override;

protected:
    /// Nothing of its own: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SceneRoom>(); }

private:
    bool m_initialized = false;
};
