/*
 * Enters a one-on-one tournament in the loaded room and checks which parts of the card area are
 * visible while it runs.
 */
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoArea.h"
#include "game/modules/room/PanelRoom.h"
#include "game/scene/SceneMgr.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

namespace {

TEST(RoomStateDisplayTest, ARunningDuelPulsesLikeAnyRoundButCountsNoBingos)
{
    OfflineGame game;
    ASSERT_TRUE(SceneMgr::getInstance().getScene(SCENE_IDS::ROOM));
    IWindow& area = PanelRoom::getInstance().getCardInfoArea();
    HandlerRoom::getInstance().enterTournament1v1();
    // Gives the area some frames to take on the new room state.
    game.runFor(0.1);

    EXPECT_TRUE(area.requireChild("m_pPanelCountDownBg")->isVisible()) << "the running round's pulse";
    // Both the number of bingos left and its caption must be hidden, or one would stand there
    // without the other.
    EXPECT_FALSE(area.requireChild("m_PanelGameState/m_LblLeftBingo")->isVisible());
    EXPECT_FALSE(area.requireChild("m_PanelGameState/m_LblTipLeftBingo")->isVisible());
}

}  // namespace
