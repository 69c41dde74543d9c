/*
 * Checks which theme packages the game fetches, in what order, and what becomes of a download that
 * is broken off. The server's record of requests shows what was fetched, while the lobby's room
 * list and PatchFileMgr supply what should have been. Most comparisons wait for the pre-loading to
 * end first. The tests that break a download off stall the .zip requests before the launch and
 * later look for leftover .part files.
 */
#include "base/StringUtil.h"
#include "game/loader/PatchFileMgr.h"
#include "game/loader/PreLoadingMgr.h"
#include "game/loader/ThemePackages.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "protocol/LocalMessages.h"
#include "support/Scenario.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct DownloadScenario : Scenario {
    // Names the requested packages in the order of the requests. Repeats are kept, and a request
    // counts even if its download never finished.
    std::vector<std::string> fetchedPackages()
    {
        std::vector<std::string> names;
        for (const auto& request : server().requests(".zip"))
            names.push_back(StringUtil::getFileNameWithExt(request.path));
        return names;
    }

    /// The theme packages of the lobby's open rooms that are not built in, in the order of the list.
    static std::vector<std::string> openRoomThemes()
    {
        const HandlerLobby& lobby = HandlerLobby::getInstance();
        std::vector<std::string> names;
        for (const auto& room : lobby.getRoomInfo()) {
            const std::string name = ThemePackages::fileId(ThemePackages::theme(room.themeResId));
            // Skips locked rooms and packages that the remote list lacks. A theme shared by
            // several rooms is listed once, at the place of the first.
            if (!lobby.isLocked(room.roomId) && PatchFileMgr::getInstance().isRemoteFileExist(name) &&
                std::ranges::count(names, name) == 0)
                names.push_back(name);
        }
        return names;
    }

    void waitForPreLoading()
    {
        // Between two themes it rests for a frame.
        int idleFrames = 0;
        waitFor(
            "the pre-loading to end",
            [&] {
                // One loading frame sets the count back to 0, so the wait ends only after three
                // idle frames in a row, and the rest between two themes does not end it early.
                idleFrames = PreLoadingMgr::getInstance().isLoading() ? 0 : idleFrames + 1;
                return idleFrames > 2;
            },
            30);
    }

    // Returns with at least one package request hanging. The stall comes before the launch, or a
    // download could finish first.
    void launchIntoAStalledDownload()
    {
        server().stallUrl(".zip");
        launch();
        waitFor("a download", [this] { return server().stalledRequestCount() > 0; });
    }

    void expectNoPartialFile()
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(host().directories().externalFiles))
            EXPECT_NE(entry.path().extension(), ".part") << entry;
    }
};

TEST_F(DownloadScenario, TheFirstRunFetchesTheRoomsInOrderAndTheNextOnlyWhatHasChanged)
{
    inEarlierRun([this] {
        startInLobby();
        waitForPreLoading();
        const auto themes = openRoomThemes();
        auto fetched = fetchedPackages();
        // Packages that belong to no open room are fetched too, so they are dropped before the
        // order is compared.
        std::erase_if(fetched, [&](const auto& name) { return std::ranges::count(themes, name) == 0; });
        EXPECT_EQ(fetched, themes);

        // Replaces the record of the finished download with an outdated one; the flush carries it
        // over into the next run, which must then fetch this package and no other.
        PatchFileMgr::getInstance().addLocalFile("theme801.zip", "an older version", 1);
        PatchFileMgr::getInstance().flushLocalFile();
    });
    startInLobby();
    waitForPreLoading();
    EXPECT_THAT(fetchedPackages(), ElementsAre("theme801.zip"));
    EXPECT_TRUE(PatchFileMgr::getInstance().isUpToDate("theme801.zip"));
}

TEST_F(DownloadScenario, EveryRoomsThemeIsBuiltInOrOffered)
{
    startInLobby();
    waitForPreLoading();
    for (const auto& room : HandlerLobby::getInstance().getRoomInfo())
        EXPECT_TRUE(ThemeResMgr::getInstance().downloadThemeRes(room.themeResId)) << room.roomId;
}

TEST_F(DownloadScenario, WhatIsOpenComesFirstThenTheNextSlotAndLastTheNextRoom)
{
    playAsNewcomer();
    startInLobby();
    waitForPreLoading();
    // At level 1 the built-in room and two slots are open; slot 1003 and room 10 are the next to unlock.
    auto fetched = fetchedPackages();
    // Drops names with an underscore, such as theme01_minigame.zip, so that only the plain theme
    // packages are compared. The check after it reads the full list again, where that package
    // comes first.
    std::erase_if(fetched, [](const std::string& name) { return name.find('_') != std::string::npos; });
    EXPECT_THAT(fetched, ElementsAre("theme1001.zip", "theme1002.zip", "theme1003.zip", "theme10.zip"));
    EXPECT_EQ(fetchedPackages().at(0), "theme01_minigame.zip");
}

TEST_F(DownloadScenario, AMissingPackageStopsThePreLoadingWithABoxThatNamesIt)
{
    server().answerUrl("theme801.zip", 404);
    launch();
    player.waitToSee("Failed to access to storage", 30);
    EXPECT_TRUE(player.sees("Error ID #22"));
    EXPECT_TRUE(player.sees("Can not download file theme801.zip."));

    player.waitForScene(SCENE_IDS::LOBBY);
    runFor(3);
    screenshot("download_failed");
    EXPECT_THAT(server().requests("theme801.zip"), SizeIs(2));  // Entering the lobby tries once more.
    EXPECT_THAT(server().requests("theme802.zip"), IsEmpty());
}

TEST_F(DownloadScenario, AResetFromTheHostAbandonsADownloadAndStartsOverWithTheSameSignIn)
{
    launchIntoAStalledDownload();
    player.waitForScene(SCENE_IDS::LOBBY);
    host().send(MsgResetGame::of(3));
    player.waitForScene(SCENE_IDS::LOADING);
    expectNoPartialFile();

    server().restoreUrl(".zip");
    player.waitForScene(SCENE_IDS::LOBBY);
    waitForPreLoading();
    // One guest login over both starts shows that the second start went on with the first one's
    // sign-in.
    EXPECT_THAT(server().requests("guest_user_login"), SizeIs(1));
    for (const std::string& theme : openRoomThemes())
        EXPECT_TRUE(PatchFileMgr::getInstance().isUpToDate(theme)) << theme;
}

TEST_F(DownloadScenario, ADownloadCutOffByAKillIsMadeAgain)
{
    inEarlierRun([this] {
        launchIntoAStalledDownload();
        // The run is killed while its request still hangs, so the next run has to clear up
        // whatever was left and fetch the package anew.
        killRun();
    });
    startInLobby();
    waitForPreLoading();
    expectNoPartialFile();
    for (const std::string& theme : openRoomThemes())
        EXPECT_TRUE(PatchFileMgr::getInstance().isUpToDate(theme)) << theme;
}

TEST_F(DownloadScenario, TheBackKeyEndsTheGameCleanlyWhileADownloadRuns)
{
    launchIntoAStalledDownload();
    // A stalled download does not keep the game from reaching the lobby, so this makes sure that
    // the back key is pressed while the game is still loading.
    ASSERT_EQ(player.scene(), SCENE_IDS::LOADING);
    player.pressBack();
    waitFor("the game to end", [this] { return host().hasQuit; });
    expectNoPartialFile();
}

}  // namespace
