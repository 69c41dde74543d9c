#pragma once

#include "ui/IScreen.h"

class PanelGame;

/// The scene of the bingo table.
class SceneGame : public IScreen {
public:
    /// False when it has been initialised already, or a layout cannot be read.
    bool initialize() override;
    void terminate() override;
    void onEnterScreen() override;
    void onExitScreen() override;

    /// Null outside `initialize` and `terminate`.
    [[nodiscard]] PanelGame* getPanelGame() const { return m_panel; }

protected:
    /// Nothing of its own: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SceneGame>(); }

private:
    PanelGame* m_panel = nullptr;
};
