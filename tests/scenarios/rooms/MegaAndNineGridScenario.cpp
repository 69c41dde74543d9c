/*
 * Plays one round in the nine-grid room and then one in the mega room, checking that each ends
 * with a bingo count of one.
 */
#include "game/modules/in_game/HandlerGame.h"
#include "support/BingoScenario.h"

using namespace testing;

namespace {

using MegaAndNineGridScenario = BingoScenario;

TEST_F(MegaAndNineGridScenario, AColumnOfThreeIsNoBingoAndEachRoomPaysItsWin)
{
    sitDown(kNineGridRoom, 1);
    for (int32_t row = 0; row < 3; ++row)
        daub(0, row, 0);
    claim(0);
    player.waitToSee("It's a failed bingo , proceed?");
    player.tap("m_BtnNo");
    player.waitForNoDialog();
    EXPECT_THAT(server().received<MsgBingo>(), IsEmpty());
    // Cell (2, 0) is already daubed, so these two complete the bottom row, which wins where column
    // 0 did not.
    daub(0, 2, 1);
    daub(0, 2, 2);
    claim(0);
    endRound();
    EXPECT_EQ(HandlerGame::getInstance().getBingoCount(), 1);
    collectRewards();
    leaveRoom();

    enterRoom(kMegaRoom);
    closeRules();
    buyCards(1);
    startRound();
    winWithCorners(0);
    endRound();
    EXPECT_EQ(HandlerGame::getInstance().getBingoCount(), 1);
    collectRewards();
}

}  // namespace
