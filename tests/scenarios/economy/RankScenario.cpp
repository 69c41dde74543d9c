/*
 * Checks the leaderboards from both sides: scores are added on the test server and read back
 * through the client's board, while rank, row and prize messages are pushed where a fixed state is
 * needed. The tests cover which boards are requested, whose picture a row shows, how a change of
 * rank is drawn and when prizes pop up. Scores are added before a board is opened or time is
 * skipped, since rows and prizes follow from them.
 */
#include "game/modules/rank/PictureRankFlag.h"
#include "game/modules/role/HandlerRole.h"
#include "game/utils/PieceInfoID.h"
#include "protocol/PlayerMessages.h"
#include "server/economy/Leaderboards.h"
#include "support/Scenario.h"
#include "ui/resources/PieceInfo.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kLookUp = "getUserInfoById";

class RankScenario : public Scenario {
protected:
    void winBingos(int64_t count)
    {
        server().feature<server::Leaderboards>().addScore(server().player(), server::Feat::Bingos, count);
    }

    // Returns at once if the loading picture is not up, as when a tap asks for no new board.
    void waitForBoard()
    {
        waitFor("the board", [&] { return !player.seesWindow("m_PicLoading"); });
    }

    void openBoards()
    {
        player.tap("m_BtnRank");
        waitForBoard();
        runFor(0.5);
    }

    void closeTopDialog()
    {
        player.tap("m_BtnClose");
        runFor(0.5);
    }

    // Sends a rank for board 1 alone; two calls in a row give the client an old and a new rank to
    // compare.
    void rankOnFirstBoard(int32_t rank)
    {
        MsgRankTopUpdate update;
        update.ranks[1] = rank;
        push(update);
    }
};

TEST_F(RankScenario, EveryBoardItsPrizesAndAProfile)
{
    startInLobby();
    winBingos(20);
    openBoards();
    screenshot("ranks");
    EXPECT_EQ(player.reads("m_PanelSelfRankItem/m_LblRewardValue"), "20");
    EXPECT_THAT(player.reads("m_LblRemainCollectTime"), HasSubstr("59m"));

    player.tap("m_BtnRankPrize");
    player.waitToSee("5,000/Hour");
    EXPECT_TRUE(player.sees("4 - 10"));
    runFor(0.4);
    screenshot("ranks-prizes");
    closeTopDialog();

    const std::string leader = player.texts("m_PanelTemplate/m_LblName").at(0);
    player.tap("m_BtnProfile");
    player.waitForWindow("m_LblPlayerName");
    EXPECT_EQ(player.reads("m_LblPlayerName"), leader);
    EXPECT_THAT(player.texts("m_LblTotalGetExpThisMonth"), ElementsAre(MatchesRegex("[0-9]+,[0-9]+")));
    runFor(0.4);
    screenshot("ranks-profile");
    player.pressBack();
    runFor(0.5);

    // The dialog opens on daily bingos, so the first two taps ask for nothing. The others request
    // 3, 5, 6, 4 and 2: daily boards are odd, weekly ones even, and going from 5 to 6 shows that a
    // change of period keeps the category.
    for (const char* tab : {"Daily", "Bingos", "Spent Coins", "Exps", "Weekly", "Spent Coins", "Bingos"}) {
        player.tapText(tab);
        waitForBoard();
    }
    std::vector<int> boards;
    for (const MsgRankQueryReq& request : server().received<MsgRankQueryReq>())
        boards.push_back(request.board);
    EXPECT_THAT(boards, ElementsAre(1, 3, 5, 6, 4, 2));

    player.drag("m_PanelCommonRank/m_ScrollContainer", {0, -150});
    player.tap("m_BtnRankPrize");
    player.waitToSee("+ 50 Exp/Day");
    runFor(0.4);
    screenshot("ranks-prizes-weekly");
}

TEST_F(RankScenario, ARowShowsItsOwnPlayersHeadAndNoOthers)
{
    startInLobby();
    winBingos(1000);
    openBoards();
    const auto heads = [&] {
        std::vector<std::string> pieces;
        // The first row of the list and the player's own row; a window that is not a Picture makes
        // the cast throw.
        for (const char* row : {"m_PanelTemplate/m_UserImage", "m_PanelSelfRankItem/m_UserImage"})
            pieces.push_back(dynamic_cast<Picture&>(*screen::find(row).at(0)).getPieceInfo()->getId());
        return pieces;
    };
    // With 1000 bingos the player leads the list, so both rows must show the new head.
    push(MsgIconUpdateAck::of(9));
    player.tapText("Weekly");
    waitForBoard();
    runFor(0.1);
    EXPECT_THAT(heads(), ElementsAre("head9", "head9"));

    MsgRankQueryAck board;
    // Board 2 is weekly bingos, the one on show, so the stranger takes over the row that showed
    // the player's head.
    board.board = 2;
    board.kind = MsgRankQueryAck::Kind::Replace;
    board.lastPage = 1;
    board.rows = {{.playerId = 77, .name = "Stranger", .rank = 1, .value = 2000}};
    // Set before the push, because the new row starts the look-up.
    server().answerUrl(kLookUp, 500);
    push(board);
    runFor(0.1);
    EXPECT_EQ(heads().front(), PieceInfoID::DEFAULT_PIC_ID) << "the look-up has failed";

    // Another id calls for a look-up of its own, and the ending 78.png ties the photo to this
    // player.
    board.rows.front().playerId = 78;
    const std::string photo = server().world().endpoints().httpBase() + "/photos/portrait.png";
    server().restoreUrl(kLookUp);
    server().answerUrl(kLookUp, 200, R"({"result": {"0": {"m_photo": ")" + photo + R"("}}})");
    push(board);
    waitFor("the photo", [&] { return heads().front().ends_with("78.png"); });
}

TEST_F(RankScenario, TheArrowFollowsTheRankAndPrizesPopUpAtMidnight)
{
    startInLobby();
    openBoards();
    // From 20 to 12 is a rise, from 12 to 20 a fall. Both read 8 without a sign, so the pictures
    // alone tell the direction.
    for (const auto& [from, to, piece] : {std::tuple{20, 12, "formal_icon_a97"}, {12, 20, "formal_icon_a990"}}) {
        rankOnFirstBoard(from);
        rankOnFirstBoard(to);
        EXPECT_EQ(player.reads("m_LblSelfRankChange"), "8");
        for (const char* flag : {"m_PicRankChange", "m_PicRankFlag"})
            EXPECT_EQ(dynamic_cast<Picture&>(*screen::find(flag).at(0)).getPieceInfo()->getId(), piece);
    }
    rankOnFirstBoard(1000);
    EXPECT_TRUE(player.sees("No Rank"));
    EXPECT_FALSE(player.seesWindow("m_PicRankChange"));
    player.pressBack();
    player.waitForNoDialog();

    winBingos(1000);
    skipTime(3600);
    openBoards();
    EXPECT_THAT(player.texts("m_LblValue"), ElementsAre("5,000", "5"));
    screenshot("ranks-leading");
    player.pressBack();
    player.waitForNoDialog();

    // With the hour skipped above this makes twelve: 12 x 5,000 is 60,000, and 12 x 5 is 60.
    skipTime(11 * 3600);
    player.waitToSee("Daily Bingos Leaderboard Rewards");
    EXPECT_THAT(player.texts("m_PanelContent/m_LblValue"), ElementsAre("60,000", "60"));
    runFor(0.4);
    screenshot("ranks-reward");
    player.tap("m_BtnOk");
    player.waitToSee("Weekly Bingos Leaderboard Rewards");
    EXPECT_EQ(HandlerRole::getInstance().getCoinsForDisplay(), server().player().coins());
}

TEST_F(RankScenario, ASingleRewardKeepsItsPlaceInThePopUpAndIsCentredInTheBoard)
{
    // How far the first cell stands clear of the second's place; below 0 when it has moved towards the middle.
    const auto clearance = [] {
        const IWindow* first = screen::find("m_PanelReward0").at(0);
        // With the first cell at x 0 and 100 wide and the second at 100, this is 0; with the first
        // moved to 50 it is -50.
        return screen::find("m_PanelReward1").at(0)->getPosition().x - first->getPosition().x - first->getSize().width;
    };
    startInLobby();
    // The notice carries the rewards while the second message names only the board, so the notice
    // goes first.
    MsgRankRewardNotify won;
    won.board = 1;
    won.rewards = {{.type = 1, .amount = 500, .count = 500}};
    push(won);
    MsgRankRewardReceive popUp;
    popUp.board = 1;
    push(popUp);
    player.waitToSee("Daily Bingos Leaderboard Rewards");
    runFor(0.4);
    screenshot("ranks-reward-single");
    EXPECT_GE(clearance(), 0);
    player.tap("m_BtnOk");
    player.waitForNoDialog();

    openBoards();
    EXPECT_LT(clearance(), 0);
}

}  // namespace
