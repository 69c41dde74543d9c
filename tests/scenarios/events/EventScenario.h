/*
 * Gives the event scenarios two ways in, through the lobby button or straight to a page, along
 * with tab names and a wait that compares the top bar with the server's cash.
 */
#pragma once

#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/role/HandlerRole.h"
#include "server/Player.h"
#include "support/BingoScenario.h"

#include <gmock/gmock.h>

/// A scenario on the event centre's pages.
class EventScenario : public BingoScenario {
protected:
    /// From the lobby.
    void openEventCenter()
    {
        // Three buttons take turns on this spot.
        player.tap(player.waitForWindow("m_BtnDailyBonus"));
        player.waitForWindow("m_PanelTab");
    }

    void openPage(EventMode mode)
    {
        PanelEventCenter::open(mode);
        runFor(0.3);
    }

    void tapTab(EventMode mode) { player.tap(tabOf(mode)); }
    static std::string tabOf(EventMode mode)
    {
        // Tab windows count from zero and modes from one, so mode 3 is m_TabBtn2.
        return "m_PanelTab/m_TabBtn" + std::to_string(static_cast<int>(mode) - 1);
    }

    static int64_t shownCash() { return HandlerRole::getInstance().getCashsForDisplay(); }
    void waitForCashToSettle()
    {
        // This ends at once if both sides still agree, so let the server's change happen first.
        waitFor("the top bar to show the server's cash", [this] { return shownCash() == server().player().cash(); });
    }
};
