/*
 * Takes a scenario from the launch to a spinning machine through the player's taps and waits. The
 * steps build on one another: `openSlotMenu` launches the game, `enterTheme` needs the menu open,
 * and `spin` needs a machine on the screen.
 */
#include "support/SlotScenario.h"

#include "game/loader/ThemeResMgr.h"
#include "game/modules/slot/in_game/PanelRoller.h"
#include "game/modules/slot/in_game/RollIcon.h"
#include "game/modules/slot/lobby/PanelThemeMenu.h"

void SlotScenario::openSlotMenu()
{
    startInLobby();
    player.tap("m_TabBtn3");
    player.waitForWindow("m_PanelThemeMenu");
}

void SlotScenario::tapTheme(int32_t themeId)
{
    // `at` throws when the menu is not in sight.
    PanelThemeMenu& menu = *player.windows<PanelThemeMenu>().at(0);
    menu.showTargetTheme(themeId);
    // Gives the menu time to scroll, because a tap on a window, unlike one on a path, does not
    // wait for it to be reachable.
    runFor(0.4);
    player.tap(*menu.findLobbyIcon(themeId));
}

void SlotScenario::enterTheme(int32_t themeId)
{
    const int32_t resId = HandlerSlotLobby::getInstance().getThemeResId(themeId);
    waitFor("the download", [=] { return ThemeResMgr::getInstance().checkThemeResUpToDate(resId); }, 30);
    tapTheme(themeId);
    player.waitForScene(SCENE_IDS::SLOT_GAME);
}

void SlotScenario::startAtMachine(int32_t themeId)
{
    openSlotMenu();
    enterTheme(themeId);
    if (player.seesWindow("m_PanelIntroduction")) {
        runFor(0.8);
        player.tap("m_PanelIntroduction/m_BtnOk");
        waitFor("the introduction to leave", [this] { return !player.seesWindow("m_PanelIntroduction"); });
    }
}

void SlotScenario::leaveTheme()
{
    player.pressBack();
    player.waitForScene(SCENE_IDS::LOBBY);
}

void SlotScenario::spin(std::string_view rows, std::function<void(server::SpinOutcome&)> amend)
{
    // The outcome is set before the tap, since the tap starts the spin that is to use it.
    slots().forceSpin(rows, std::move(amend));
    player.tap("m_BtnSpinStart");
    waitForReels();
}

void SlotScenario::waitForReels()
{
    waitFor("the reels to stop", [] { return !machine().isRolling(); });
}

std::string SlotScenario::shownRows()
{
    std::string rows;
    for (const auto [row, reel] : SlotGrid::kCells) {
        if (row > 0 && reel == 0)
            rows += ' ';
        // Icon ids count from 1 and the letters from 0, so id 1 reads as the first letter. A space
        // goes before each row but the first, as in "13131 24242 13131".
        rows += server::ReelWindow::kLetters.at(machine().getPanelRollers()[reel]->getRowIcon(row)->getIconId() - 1);
    }
    return rows;
}
