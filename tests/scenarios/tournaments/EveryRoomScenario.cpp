/*
 * Visits ten rooms in one session and checks that each deals its own type of card and cell. Every
 * visit joins a round, compares types, daubs a cell and forfeits, so each room finds the table as
 * the one before left it.
 */
#include "game/modules/in_game/ButtonLotteryNewbie.h"
#include "game/modules/in_game/PanelBingo9Grid.h"
#include "game/modules/in_game/PanelBingoNewbie.h"
#include "game/modules/in_game/easter/PanelBingoPaintedEgg.h"
#include "game/modules/in_game/jackpot/PanelBingoJackpot.h"
#include "game/modules/in_game/puzzle/ButtonLotteryPuzzle.h"
#include "game/modules/in_game/puzzle/PanelBingoPuzzle.h"
#include "game/modules/in_game/saving_fish/ButtonLotteryFish.h"
#include "game/modules/in_game/saving_fish/PanelBingoSavingFish.h"
#include "game/modules/in_game/scratch_card/ButtonLotteryScartchCard.h"
#include "game/modules/in_game/scratch_card/PanelBingoScratchCard.h"
#include "game/modules/in_game/treasure/ButtonLotteryTreasure.h"
#include "game/modules/in_game/treasure/PanelBingoTreasure.h"
#include "game/modules/tournament/1v1/PanelBingo1v1.h"
#include "support/BingoScenario.h"

#include <typeindex>

namespace {

// Holds std::type_index because std::type_info cannot be copied into a table.
struct RoomKind {
    int32_t id;
    std::type_index card;
    std::type_index cell;
};

class EveryRoomScenario : public BingoScenario {
protected:
    // Ends in the lobby, where enterRoom can start again. The last wait gives the lobby time to
    // settle.
    void forfeit()
    {
        player.pressBack();
        player.waitToSee("forfeit your cards");
        player.tapText("Yes");
        player.waitForScene(SCENE_IDS::LOBBY);
        runFor(1.5);
    }
};

// The table keeps its cards from room to room, and must not take one room's for another's.
TEST_F(EveryRoomScenario, EachRoomDealsItsOwnCards)
{
    const RoomKind kinds[] = {
        {kClassicRoom, typeid(PanelBingoNewbie), typeid(ButtonLotteryNewbie)},
        {kDuelRoom, typeid(PanelBingo1v1), typeid(ButtonLottery)},
        {kMegaRoom, typeid(PanelBingo), typeid(ButtonLottery)},
        {kScratchRoom, typeid(PanelBingoScratchCard), typeid(ButtonLotteryScartchCard)},
        {kNineGridRoom, typeid(PanelBingo9Grid), typeid(ButtonLottery)},
        {803, typeid(PanelBingoTreasure), typeid(ButtonLotteryTreasure)},
        {804, typeid(PanelBingoPaintedEgg), typeid(ButtonLottery)},
        {805, typeid(PanelBingoSavingFish), typeid(ButtonLotteryFish)},
        {kJackpotRoom, typeid(PanelBingoJackpot), typeid(ButtonLottery)},
        {807, typeid(PanelBingoPuzzle), typeid(ButtonLotteryPuzzle)},
    };
    // A bot joins the duel at once, so that room needs no long search.
    setRules(R"({"duels": {"secondsUntilBot": 0}, "tasks": []})");
    startInLobby();
    for (const RoomKind& kind : kinds) {
        // Names the room in any failure inside the loop.
        SCOPED_TRACE(kind.id);
        enterRoom(kind.id);
        closeRules();
        joinRound(1);

        // Through a reference to a polymorphic class, typeid gives the type of the object itself.
        // A cast to PanelBingo would also accept the special cards derived from it.
        const PanelBingo& dealt = card(0);
        const ButtonLottery& first = cell(0, 0, 0);
        EXPECT_EQ(kind.card, typeid(dealt));
        EXPECT_EQ(kind.cell, typeid(first));
        EXPECT_EQ(player.seesWindow("m_PicOpponent"), kind.id == kDuelRoom);
        EXPECT_EQ(player.seesWindow("m_PanelLeft"), kind.id != kDuelRoom);
        daub(0, 0, 0);
        letMessagesArrive();
        // The daub must reach the server too: row 0, column 0 is index 0 there.
        EXPECT_TRUE(seat().cards()[0].daubed[0]);
        forfeit();
    }
}

}  // namespace
