/*
 * Plays the card game that is opened from a bingo room, from the stars that pay for it to the
 * coins that come out. The fixture puts stars on the server, enters the room, and offers steps to
 * start a game, play it to its end or retry a download. The scenarios combine these steps with
 * damaged, forged, absent and unlisted packages, with repeated taps, and with a bingo round that
 * begins in the meantime. Afterwards they check where the player ends up, whether coins were paid
 * and whether the script engine is gone.
 */
#include "game/loader/LoaderCache.h"
#include "game/loader/PatchFileMgr.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/loading/PanelLoadingBase.h"
#include "game/modules/loading/SceneLoading.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/mini_game/MiniGameMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/PanelRoom.h"
#include "game/script/ScriptMgr.h"
#include "game/utils/CoinsUtil.h"
#include "protocol/MiniGameMessages.h"
#include "server/bingo/StarMeter.h"
#include "support/BingoScenario.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

const std::string kScriptZip = "theme01_script.zip";

class RoomGameScenario : public BingoScenario {
protected:
    // The stars are added before the room is entered and the rules are closed last, since the
    // minigame button is tapped right after this.
    void sitWithStars(int32_t count)
    {
        startInLobby();
        server().feature<server::StarMeter>().addStars(server().player(), kClassicRoom, count);
        enterRoom(kClassicRoom);
        closeRules();
    }

    void startGame()
    {
        player.waitToSee("Welcome to Lucky Cards!", 20);
        runFor(1.5);
        screenshot("mini-game-start");
        // Back closes the welcome box. The start button lies behind it and can be tapped only
        // then.
        player.pressBack();
        player.tap("m_BtnStart");
        player.waitForNoDialog();
    }

    /// Plays to the end and back into the room.
    void playGame()
    {
        const int64_t before = server().player().coins();
        const HandlerMiniGame& session = HandlerMiniGame::getInstance();
        // The stage equals the number of the card to be played, so a stage other than the tapped
        // card's number means that the tap was taken. The loop ends when the session reports the
        // end, without a fixed number of cards.
        for (int32_t card = 1; !session.isGameOver(); ++card) {
            player.tap("m_BtnCard" + std::to_string(card));
            waitFor("the card", [&] { return session.getStage() != card; });
            runFor(0.5);
        }
        runFor(1.8);
        screenshot("mini-game-cards");
        player.waitToSee("Back to Bingo");
        runFor(0.4);
        screenshot("mini-game-award-bingo");
        const int64_t won = session.getTotalRate() * session.getBet();
        EXPECT_EQ(player.reads("m_LbTotalBonusCoins"), CoinsUtil::formatMoney(won));

        player.tap("m_BtnOk");
        player.waitForScene(SCENE_IDS::ROOM);
        // The balance was read before the first card, so the award must be the only change since.
        // The displayed amount has to match too, which means that no coins are still held back for
        // an animation.
        EXPECT_EQ(server().player().coins(), before + won);
        EXPECT_EQ(HandlerRole::getInstance().getCoinsForDisplay(), before + won);
        EXPECT_FALSE(ScriptMgr::getInstance().getScriptEngine());
    }

    // A failed download must leave no script engine behind. Returns right after the tap, so the
    // server's next answer has to be set up before the call.
    void tryAgain()
    {
        player.waitToSee("Download Failed", 20);
        EXPECT_FALSE(ScriptMgr::getInstance().getScriptEngine());
        runFor(0.4);
        player.tapText("Try Again");
    }
};

}  // namespace

TEST_F(RoomGameScenario, SixStarsBuyAGameThatIsDownloadedOnceAndCheckedEachTime)
{
    // Enough for two games: six stars are left after the first and none after the second.
    sitWithStars(12);
    player.tap("m_BtnMinigame");
    player.waitToSee("downloading the mini game resources...");
    startGame();
    playGame();
    EXPECT_EQ(HandlerMiniGame::getInstance().getClientBingoTimesInfo().bingoCount, 6);

    // Overwrites one byte in the cached package and keeps its size, so only a check of the
    // contents can notice. Opening for reading and writing does not truncate the file, and the
    // temporary stream closes it at the end of the statement.
    std::fstream(LoaderCache::getFileLocalPath(kScriptZip), std::ios::in | std::ios::out).seekp(200).put('?');
    runFor(2);
    player.tap("m_BtnMinigame");
    player.waitToSee("Error ID #8");
    // The damaged package has to be deleted, or trying again would find the same file.
    EXPECT_FALSE(std::filesystem::exists(LoaderCache::getFileLocalPath(kScriptZip)));
    tryAgain();
    startGame();
    playGame();

    EXPECT_EQ(HandlerMiniGame::getInstance().getClientBingoTimesInfo().bingoCount, 0);
    // The other package stayed intact, so both games together download it once.
    EXPECT_EQ(server().requests("theme01_minigame.zip").size(), 1u);
    EXPECT_FALSE(host().logged("script error"));
}

TEST_F(RoomGameScenario, MoreTapsWhileTheGameIsAskedForOrOpensAreIgnored)
{
    sitWithStars(12);
    // Holds back the server's answers so that the second tap falls while the first request is
    // still open. The third tap comes later, when the game is already opening.
    server().stall();
    player.tap("m_BtnMinigame");
    player.tap("m_BtnMinigame");
    server().stall(false);
    waitFor("the opening", [] { return MiniGameMgr::getInstance().isInProgress(); });
    player.tap("m_BtnMinigame");

    startGame();
    playGame();
    EXPECT_THAT(server().received<MsgMiniGameEnterReq>(), testing::SizeIs(1));
}

TEST_F(RoomGameScenario, AFailedDownloadCanBeTriedAgain)
{
    sitWithStars(6);
    server().answerUrl(kScriptZip, 404);
    player.tap("m_BtnMinigame");
    player.waitToSee("Error ID #22");
    runFor(1.5);
    screenshot("mini-game-download-failed");

    server().restoreUrl(kScriptZip);
    // The download itself succeeds this time, but its contents are wrong. It ends in #8, like the
    // damaged file in the cache, and not in the #22 of a failed download.
    server().answerUrl(kScriptZip, 200, "forged");
    tryAgain();
    player.waitToSee("Error ID #8");
    server().restoreUrl(kScriptZip);
    tryAgain();
    startGame();
}

TEST_F(RoomGameScenario, AnUnlistedPackageDoesNotRunAndThePlayerIsPaidAndLedBack)
{
    sitWithStars(6);
    const int64_t before = server().player().coins();
    // Replaces the patch list with one that does not name the script package. The package is then
    // copied to where the game looks for it, so being unlisted is the only obstacle. The copy
    // throws if the file is already there, so the cache must not hold it yet.
    PatchFileMgr::getInstance().initRemotePatchFileList(
        R"(<Root><PatchList redir="packages"><Patch md5="0" file_id="other.zip" size="1"/></PatchList></Root>)");
    std::filesystem::copy(contentDirectory() / "cdn/packages" / kScriptZip, LoaderCache::getFileLocalPath(kScriptZip));

    player.tap("m_BtnMinigame");
    player.waitForScene(SCENE_IDS::MINI_GAME);
    EXPECT_TRUE(host().logged("Load script from file failed theme01_script/main_script.lua"));
    player.waitForScene(SCENE_IDS::ROOM);
    // The stars were spent on a game that could not run, so the player is still paid.
    EXPECT_GT(HandlerRole::getInstance().getCoins(), before);
    EXPECT_FALSE(MiniGameMgr::getInstance().isInProgress());
    host().takeMissingContent();
}

TEST_F(RoomGameScenario, ARoundThatStartsTakesOverAndTheGameIsPaid)
{
    sitWithStars(6);
    buyCards(1);
    // Read after the cards were bought, so their price does not hide the payment checked at the
    // end.
    const int64_t before = server().player().coins();
    player.tap("m_BtnMinigame");
    player.waitToSee("Welcome to Lucky Cards!", 20);

    startRound();
    runFor(1.5);
    EXPECT_EQ(player.scene(), SCENE_IDS::GAME);
    EXPECT_FALSE(player.seesDialog());
    EXPECT_FALSE(HandlerMiniGame::getInstance().isInMiniGame());
    EXPECT_GT(server().player().coins(), before);
}

/// The table comes up while the bar fills after the download, or once it is full and about to open the game.
class RoomGameAbandonScenario : public RoomGameScenario, public testing::WithParamInterface<bool> {};

TEST_P(RoomGameAbandonScenario, ATableThatComesUpAsTheDownloadEndsStays)
{
    sitWithStars(6);
    buyCards(1);
    player.tap("m_BtnMinigame");
    player.waitToSee("downloading the mini game resources...");
    room().startRound();
    waitFor("the download", [] { return !ThemeResMgr::getInstance().isDownloadingMiniGame(); }, 20);
    // Covers two moments after the download: the bar still filling, and the bar full with the
    // opening about to follow.
    if (GetParam()) {
        const PanelLoadingBase& bar = *LoadingMgr::getInstance().getScene()->getLoadingPanel(LOADING_PANEL_TYPE::THEME);
        waitFor("a full bar", [&] { return bar.getShownPercent() >= 1; });
    }
    // As when the round's opening had begun just before the bonus game was asked for.
    PanelRoom::getInstance().playEnterGameAct();

    // Gives a mini game that was not called off the time to open over the table, which the checks
    // below would then notice.
    runFor(3);
    EXPECT_EQ(player.scene(), SCENE_IDS::GAME);
    EXPECT_FALSE(player.seesDialog());
    EXPECT_FALSE(ScriptMgr::getInstance().getScriptEngine());
}

// Names the two cases by their meaning instead of by index, so a failure tells which moment it
// belongs to.
INSTANTIATE_TEST_SUITE_P(, RoomGameAbandonScenario, testing::Bool(),
                         [](const auto& info) { return info.param ? "Full" : "Filling"; });
