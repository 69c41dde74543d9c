/*
 * Checks which sounds and packages a room uses, once for a downloaded room and once for the
 * built-in one. The host's recorded audio tells which track plays, how often it was started and
 * whether it can be heard. Messages to the host and requests to the server tell which packages
 * were involved.
 */
#include "base/StringUtil.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "support/BingoScenario.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

struct RoomResourcesScenario : BingoScenario {
    std::vector<std::string> announcedPackages()
    {
        std::vector<std::string> names;
        for (const MsgAddAssets& message : host().sent<MsgAddAssets>())
            names.push_back(StringUtil::getFileNameWithExt(message.path));
        return names;
    }
};

TEST_F(RoomResourcesScenario, ADownloadedRoomsMusicPlaysOnUntilTheBackgroundOrTheLobby)
{
    RecordedAudio& audio = host().audio();
    startInLobby();
    enterRoom(kSixCardRoom);
    closeRules();
    const std::string music = audio.music();
    EXPECT_THAT(music, StartsWith("theme10_sound/"));
    // Of the room's two packages only the one with the sounds is announced to the host.
    EXPECT_THAT(announcedPackages(), AllOf(Contains("theme10_sound.zip"), Not(Contains("theme10.zip"))));

    player.tap("m_BtnBuyCash");
    player.waitForWindow("m_BtnGetCoins");
    player.pressBack();
    buyCards(1);
    startRound();
    screenshot("downloaded-room-table");
    EXPECT_EQ(audio.music(), music);
    EXPECT_EQ(audio.timesPlayed(music), 1) << "neither the shop nor the table restarts it";

    host().enterBackground();
    EXPECT_THAT(audio.audible(), testing::IsEmpty());
    // The connection is cut while the game is in the background, so it finds the loss on its
    // return. It must reconnect without a dialog and start the same track a second time.
    server().cut();
    host().enterForeground();
    waitForRequest<MsgClientReConnect>();
    runFor(1);
    EXPECT_FALSE(player.seesDialog());
    EXPECT_EQ(audio.music(), music);
    EXPECT_EQ(audio.timesPlayed(music), 2);

    endRound();
    collectRewards();
    leaveRoom();
    EXPECT_THAT(audio.music(), HasSubstr("bgm_lobby"));
}

TEST_F(RoomResourcesScenario, TheBuiltInRoomPlaysWithNoPatchListOnASmallScreen)
{
    // The screen size and the refused requests have to be in place before sitDown(), which needs
    // the running game.
    hostOptions.width = 800;
    hostOptions.height = 479;
    for (const char* path : {"bulletin_config", "client-api", "PatchList"})
        server().answerUrl(path, 404);
    sitDown(kClassicRoom, 1);
    EXPECT_THAT(host().audio().music(), StartsWith("theme01_sound/"));
    screenshot("built-in-room-down-sampled");
    winWithCorners(0);
    endRound();
    collectRewards();
    EXPECT_THAT(server().requests(".zip"), SizeIs(0));
}

}  // namespace
