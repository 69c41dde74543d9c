/*
 * Checks how theme and mini-game packages get from the web server into the game's resources. The
 * test class extends the loader fixture and turns each event of the manager into one line of text,
 * so a test can compare a whole course of events at once. A test publishes packages, starts a
 * download, waits until the manager is idle and then looks at the events and at what was
 * registered. The manager is a singleton, so the destructor has to clear it.
 */
#include "game/loader/ThemeResMgr.h"

#include "LoaderFixture.h"
#include "base/FileUtil.h"
#include "base/Format.h"
#include "engine/Files.h"
#include "game/sound/SoundMgr.h"
#include "protocol/LocalMessages.h"
#include "support/ContentReader.h"
#include "support/Paths.h"
#include "ui/resources/ColorStyle.h"
#include "ui/resources/UiResMgr.h"

namespace {

using testing::ElementsAre;

struct ThemeResMgrTest : LoaderFixture {
    ThemeResMgrTest()
    {
        // Files is shared by the whole process, so each test points it at the assets of its own
        // host.
        engine::Files::getInstance().setAssetRoot(host.directories().assets);
        for (const auto id :
             {ThemeResMgrEvent::THEME_RES_DOWNLOAD_START, ThemeResMgrEvent::THEME_RES_DOWNLOAD_SUCCESS,
              ThemeResMgrEvent::THEME_RES_DOWNLOAD_FAILED, ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_SUCCESS,
              ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_FAILED}) {
            themes.registerEvent(id, this, [this](ThemeResMgrEvent& event) {
                // Adding the ids prints whichever one the event carries, as long as the other is
                // 0: a failed mini-game 3 gives "MINIGAME_RES_DOWNLOAD_FAILED 3 8".
                events.push_back(
                    strformat("%s %d %d", event.getId(), event.themeId + event.miniGameId, event.failedCode));
            });
        }
    }

    // What the test registered is forgotten as at the game's end, for the tests after it in the process.
    ~ThemeResMgrTest() override { themes.terminate(); }

    // A package that cannot be read makes value() throw, so the test stops there and does not
    // serve an empty file.
    static std::string built(const std::string& package)
    {
        return FileUtil::readDiskFile(contentDirectory() / "cdn/packages" / package).value();
    }

    void waitForDownloads()
    {
        // Idle means ended, not succeeded, so the caller still has to check the events.
        waitUntil([&] { return !themes.isDownloadingThemeRes() && !themes.isDownloadingMiniGame(); });
    }

    ThemeResMgr& themes = ThemeResMgr::getInstance();
    std::vector<std::string> events;
};

TEST_F(ThemeResMgrTest, ADownloadedThemeBringsItsArtAndMusic)
{
    publish({{"theme801.zip", built("theme801.zip")}, {"theme801_sound.zip", built("theme801_sound.zip")}});
    EXPECT_FALSE(themes.checkThemeResUpToDate(801));
    EXPECT_TRUE(themes.downloadThemeRes(801));
    EXPECT_FALSE(themes.downloadThemeRes(802)) << "one theme at a time";
    waitForDownloads();

    // Takes the events out, so the count after the second download starts from zero. The refused
    // theme 802 has left no line.
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("THEME_RES_DOWNLOAD_START 801 0", "THEME_RES_DOWNLOAD_SUCCESS 801 0"));
    EXPECT_TRUE(UiResMgr::getInstance().hasPieceInfo("theme801_icon01"));
    EXPECT_TRUE(engine::Files::getInstance().exists(SoundMgr::getInstance().getSoundInfo("BGM_ROOM", 801)->file));

    EXPECT_TRUE(themes.downloadThemeRes(801));
    EXPECT_EQ(events.size(), 2u) << "with nothing to fetch it succeeds at once";
    // One message for two downloads: the art package is not passed to the host, and the sound
    // package is not passed again.
    EXPECT_THAT(host.sent<MsgAddAssets>(),
                ElementsAre(testing::Field(&MsgAddAssets::path, testing::EndsWith("/theme801_sound.zip"))));
}

TEST_F(ThemeResMgrTest, AThemeThatCannotBeRegisteredFailsAlsoAfterItsDownload)
{
    // The list holds the true digest of these bytes, so the download itself succeeds and the
    // failure comes from registering the package.
    publish({{"theme77.zip", "not a zip"}});
    themes.downloadThemeRes(77);
    waitForDownloads();
    // Theme 78 was not published. Its failure is complete when the call returns, with the same
    // code as that of 77.
    EXPECT_FALSE(themes.downloadThemeRes(78));
    EXPECT_THAT(events, ElementsAre(testing::_, "THEME_RES_DOWNLOAD_FAILED 77 26", testing::_,
                                    "THEME_RES_DOWNLOAD_FAILED 78 26"));
}

TEST_F(ThemeResMgrTest, ATamperedScriptIsNeverKept)
{
    publish({{"theme03_script.zip", "print('hello')"}});
    // Both scripts are 14 bytes long, so the size check passes and the digest has to catch the
    // swap.
    serve("/android/v1/theme03_script.zip", {"os.exit(66666)"});
    themes.downloadMiniGameRes(3);
    waitForDownloads();
    EXPECT_THAT(events, ElementsAre("MINIGAME_RES_DOWNLOAD_FAILED 3 8"));
    // Not even a patch list is written when nothing was accepted.
    EXPECT_THAT(filesOnDevice(), testing::IsEmpty());
    EXPECT_FALSE(themes.checkMiniGameUpToDate(3));
}

TEST_F(ThemeResMgrTest, AMiniGameListThatCannotBeReadLeavesTheOthersOfItsPackage)
{
    const ReplacedContentReader content([](const std::string& path) -> std::string {
        if (path == "theme03_minigame/ColorStyleList.xml")
            return R"(<Root><ColorStyle id="cs_probe"><normal value="FF8000"/></ColorStyle></Root>)";
        // The piece list comes back empty and thus cannot be parsed; other paths are read from the
        // real content, with "" for a file that is not there.
        return path == "theme03_minigame/ImagePieceList.xml" ? ""
                                                             : engine::Files::getInstance().read(path).value_or("");
    });
    EXPECT_TRUE(themes.initMiniGameRes(3));
    EXPECT_EQ(UiResMgr::getInstance().findColorStyle("cs_probe")->getId(), "cs_probe");
}

}  // namespace
