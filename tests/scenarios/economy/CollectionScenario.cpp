/*
 * Drives collection sets from payout to reward: the test server pays set items, and the checks
 * read what the client then shows. find() pays on the server and lets the messages arrive before
 * it returns, so a check can follow directly. One test completes a set and claims its reward, the
 * other follows an item drawn in a round into the album.
 */
#include "game/modules/lobby/PanelThemeBg.h"
#include "game/modules/role/HandlerRole.h"
#include "protocol/CollectionMessages.h"
#include "server/bingo/RoundPrizes.h"
#include "support/BingoScenario.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class CollectionScenario : public BingoScenario {
protected:
    static server::Reward item(int32_t id) { return {RewardType::CollectionPiece, id, 1}; }

    void find(std::initializer_list<int32_t> ids)
    {
        for (const int32_t id : ids)
            server().player().pay(item(id));
        letMessagesArrive();
    }

    // Reads the first matching label as a number; with no label on screen the count is 0.
    int badge()
    {
        const auto counts = player.texts("m_PicCountTipBoostAndCollection/m_LblCount");
        return counts.empty() ? 0 : std::stoi(counts.front());
    }

    void openCollections()
    {
        player.tap("m_TabBtn4");
        player.tap("m_BtnCollection");
        runFor(1);
    }
};

TEST_F(CollectionScenario, TheLastItemRaisesTheBadgeAndTheSetPaysOnce)
{
    startInLobby();
    // The three 10xx items give 3/6 and the five 11xx items 5/6; 1106 is held back to complete the
    // second set later.
    find({1001, 1003, 1004, 1101, 1102, 1103, 1104, 1105});
    EXPECT_THAT(player.texts("m_PanelRoomInfoList/m_LblCollectionProgress"), ElementsAre("3/6", "5/6"));
    // The badge may count more than collections, so the later checks are relative to this value.
    const int otherNews = badge();
    openCollections();
    find({1001});
    EXPECT_EQ(player.texts("m_PanelCollectionShow/m_LblCount").at(0), "2/1");
    screenshot("collections");

    player.tap("m_PicSet");
    player.waitToSee("You are collecting the 1st set.");
    player.pressBack();
    player.tap("m_PanelFront/m_BtnHelp");
    EXPECT_EQ(player.reads("m_LblRewardsHelp"), "2000 Coins\n10 Gems\n+5 daily gem(s)");
    screenshot("collections-help");

    find({1106});
    EXPECT_EQ(badge(), otherNews + 1);
    openCollections();
    EXPECT_FALSE(player.seesWindow("m_LblRewardsHelp")) << "scrolling turns the cards face up";
    waitFor("the set's background", [] { return PanelThemeBg::getInstance().getCurrThemeBgId() == kSixCardRoom; });
    screenshot("collections-complete");

    const int64_t coins = server().player().coins();
    // While the server stalls, both taps land before an answer can come; the single request
    // counted below shows that the second tap sent nothing.
    server().stall();
    player.tap("m_BtnCollect");
    player.tap("m_BtnCollect");
    server().stall(false);
    player.waitToSee("Daliy Gems+ 5");
    runFor(0.3);
    screenshot("collections-claimed");
    EXPECT_THAT(server().received<MsgCollectionRewardReq>(), SizeIs(1));
    EXPECT_EQ(HandlerRole::getInstance().getCoinsForDisplay(), coins + 2500);
    EXPECT_FALSE(player.seesWindow("m_BtnCollect"));
    EXPECT_EQ(badge(), otherNews);
    waitFor("the gain to fade", [&] { return !player.sees("Daliy Gems+ 5"); });

    skipTime(24 * 3600);
    player.waitToSee("2/2");
    runFor(1);
    screenshot("collections-second-set");
}

TEST_F(CollectionScenario, APickedItemFliesIntoTheAlbum)
{
    sitDown(kClassicRoom, 1);
    find({1001, 1005});
    // The drawn item is one the player lacks: 1001 and 1005 fill places 0 and 4, and 1002 belongs
    // at place 1.
    server().feature<server::RoundPrizes>().drawNext(item(1002));
    seat().win(0);
    endRound();
    runFor(1);
    player.waitForWindow("m_PanelRdSummary/m_BtnContinue", 40);
    player.tap("m_PanelRdSummary/m_BtnContinue");
    player.tap("m_BtnFlip");
    player.waitForWindow("m_PanelCollectionSummary");
    const auto counts = [&] { return player.texts("m_PanelCollectionSummary/m_LblCount"); };
    // Place 1 must still read X0 here and turn to X1 when the flying item lands.
    EXPECT_THAT(counts(), ElementsAre("X1", "X0", "X0", "X0", "X1", "X0"));
    waitFor("the item to land", [&] { return counts().at(1) == "X1"; });
    screenshot("round-collection-item");
    waitFor("the album to go", [&] { return !player.seesWindow("m_PanelCollectionSummary"); });
}

}  // namespace
