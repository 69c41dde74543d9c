#pragma once

#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "server/slots/Slots.h"
#include "support/Scenario.h"

/// A scenario at the slot machines.
class SlotScenario : public Scenario {
protected:
    /// A window that wins nothing on any line.
    static constexpr std::string_view kNoWin = "13131 24242 13131";

    server::Slots& slots() { return server().feature<server::Slots>(); }
    static PanelSlotGame& machine() { return PanelSlotGame::getInstance(); }

    /// From the launch to the lobby's slot tab.
    void openSlotMenu();
    /// Scrolls the menu to the theme and taps it.
    void tapTheme(int32_t themeId);
    /// From the menu, once the theme is downloaded. Its introduction, if it has one, is still to be closed.
    void enterTheme(int32_t themeId);
    /// From the launch to a machine that is ready to spin.
    void startAtMachine(int32_t themeId);
    void leaveTheme();

    /// Taps the spin button, and returns when the reels have stopped on these rows.
    void spin(std::string_view rows, std::function<void(server::SpinOutcome&)> amend = {});
    void waitForReels();
    /// What the reels show, in the letters of `forceSpin`.
    static std::string shownRows();
};
