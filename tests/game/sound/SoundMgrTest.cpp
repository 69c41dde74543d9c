/*
 * Checks what can be heard after settings, themes, windows and the state of the app have changed.
 * Most tests call SoundMgr, or a player of their own, and read the outcome from the recorded
 * audio: the current music, the audible clips and how often a clip was started. The last two need
 * no whole game; one replaces the content that is read, the other chooses a player by device model
 * in a process of its own.
 */
#include "game/sound/SoundMgr.h"

#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/platform/DeviceFacts.h"
#include "game/sound/FMODSound.h"
#include "game/sound/SoundAdaptor.h"
#include "support/ContentReader.h"
#include "support/FreshProcess.h"
#include "support/OfflineGame.h"
#include "ui/Panel.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SoundMgrTest : testing::Test {
    SoundMgrTest()
    {
        // A setting missing from the store keeps the value that an earlier game in the process left.
        settings.setBool(GAME_SETTING::MUSIC, true);
        settings.setBool(GAME_SETTING::SFX, true);
    }

    // Stays the first member: members are built in the order of their declaration, and audio
    // refers to something that the game provides.
    OfflineGame game;
    RecordedAudio& audio = game.audio();
    SoundMgr& sound = SoundMgr::getInstance();
    GameSettingMgr& settings = GameSettingMgr::getInstance();
};

TEST_F(SoundMgrTest, MusicAndEffectsFollowTheirOwnSwitches)
{
    EXPECT_THAT(audio.music(), HasSubstr("bgm_loading"));
    settings.setBool(GAME_SETTING::MUSIC, false);
    // Asked for while music is off, so nothing is heard, but the choice is remembered: switching
    // music on again further down starts the lobby music without another call.
    sound.playSpecialBgm(SoundConfig::BGM_LOBBY);
    EXPECT_EQ(audio.music(), "");
    // An id of 0 means that nothing was started. Effects still play here because their switch is
    // separate.
    EXPECT_NE(sound.playSfx(SoundConfig::SFX_GO), 0u);

    settings.setBool(GAME_SETTING::SFX, false);
    settings.setBool(GAME_SETTING::MUSIC, true);
    EXPECT_EQ(sound.playSfx(SoundConfig::SFX_GO), 0u);
    EXPECT_THAT(audio.music(), HasSubstr("bgm_lobby"));
}

TEST_F(SoundMgrTest, MusicRestartsAfterTheBackgroundButNotWhenAskedForAgain)
{
    // The loading music is already playing, so restoring it must not start it again and the count
    // stays at 1.
    sound.restoreBgm();
    EXPECT_EQ(audio.timesPlayed("bgm_loading"), 1);

    // Started so that something besides music is audible when the game goes to the background. The
    // effect does not come back afterwards, while the music does.
    sound.playSfx(SoundConfig::SFX_GO);
    game.enterBackground();
    EXPECT_THAT(audio.audible(), testing::IsEmpty());
    game.enterForeground();
    EXPECT_THAT(audio.audible(), ElementsAre(HasSubstr("bgm_loading")));
    // The music is started anew on return, so it counts as a second play.
    EXPECT_EQ(audio.timesPlayed("bgm_loading"), 2);
}

TEST_F(SoundMgrTest, OnlyKeptEffectsStopByType)
{
    // Takes the music out of the list of audible clips compared at the end.
    sound.stopBgm();
    // The flag keeps the effect under its type, where stopSfx() can find it. Of three SFX_GO the
    // two kept ones stop and the third plays on, next to the SFX_READY that was not asked to stop.
    sound.playSfx(SoundConfig::SFX_GO, true);
    sound.playSfx(SoundConfig::SFX_GO, true);
    sound.playSfx(SoundConfig::SFX_GO);
    sound.playSfx(SoundConfig::SFX_READY, true);
    sound.stopSfx(SoundConfig::SFX_GO);
    EXPECT_THAT(audio.audible(), ElementsAre(HasSubstr("go"), HasSubstr("ready")));
}

TEST_F(SoundMgrTest, AThemeFallsBackOnTheBaseList)
{
    // Theme 1 has a room music of its own but no SFX_GO, which is why that one comes from the base
    // list. A theme number without a list, 77, ends at the same entry.
    EXPECT_THAT(sound.getSoundInfo(SoundConfig::BGM_ROOM, 1)->file, testing::StartsWith("theme01_sound/"));
    EXPECT_THAT(sound.getSoundInfo(SoundConfig::SFX_GO, 1)->file, testing::StartsWith("base_sound/"));
    EXPECT_EQ(sound.getSoundInfo(SoundConfig::SFX_GO, 77), sound.getSoundInfo(SoundConfig::SFX_GO, 1));

    // Gives no sound either, yet is not reported as missing content: the list below names the
    // unknown id alone.
    EXPECT_EQ(sound.playSfx(SoundMgr::getHighrateSfx(5)), 0u);
    EXPECT_EQ(sound.playSfx("SFX_UNHEARD_OF"), 0u);
    EXPECT_THAT(game.takeMissingContent(), ElementsAre("sound SFX_UNHEARD_OF"));
}

TEST_F(SoundMgrTest, AWindowHasOneSoundWhichDiesWithIt)
{
    // The optional lets the test destroy the window and build another in the same storage.
    std::optional<Panel> window(std::in_place);
    EXPECT_TRUE(sound.registerUiSfxEvent("POKED", &*window, SoundConfig::SFX_GO));
    // A second sound for the same window is refused and the first stays, so the event below plays
    // SFX_GO.
    EXPECT_FALSE(sound.registerUiSfxEvent("POKED", &*window, SoundConfig::SFX_READY));
    window->dispatchEvent(IEvent("POKED"));

    window.emplace();  // Another window at the same address.
    // Succeeds only if the registration ended with the old window; one kept by address would make
    // this return false.
    EXPECT_TRUE(sound.registerUiSfxEvent("POKED", &*window, SoundConfig::SFX_READY));
    window->dispatchEvent(IEvent("POKED"));
    EXPECT_TRUE(sound.unRegisterUiSfxEvent(&*window));
    window->dispatchEvent(IEvent("POKED"));
    // Three events were raised but two effects are heard, as the last came after the window was
    // unregistered.
    EXPECT_THAT(audio.audible(), ElementsAre(HasSubstr("bgm"), HasSubstr("go"), HasSubstr("ready")));
}

TEST_F(SoundMgrTest, TheDirectPlayerCachesEffectsByNameAndStopsTheLatestPlaying)
{
    sound.stopBgm();
    const size_t clipsBefore = audio.loadedClips();
    const std::string effect = sound.getSoundInfo(SoundConfig::SFX_GO)->file;
    // A separate player beside the one that SoundMgr uses; both show up in the same recorded
    // audio.
    FMODSound player;
    player.playBackgroundMusic(sound.getSoundInfo(SoundConfig::BGM_LOADING)->file, true);
    player.playBackgroundMusic(sound.getSoundInfo(SoundConfig::BGM_LOBBY)->file, true);

    const uint32_t id = player.playEffect(effect, false);
    // The id belongs to the name of the file, so a second play gives the same id although two
    // copies are now audible.
    EXPECT_EQ(player.playEffect(effect, false), id);
    EXPECT_EQ(player.playEffect("no/such.ogg", false), 0u);
    // Two more than at the start: the current music and one clip for the effect, however often it
    // is played. The file that does not exist adds none.
    EXPECT_EQ(audio.loadedClips(), clipsBefore + 2);
    // Stops the later of the two copies, so one is left beside the music.
    player.stopEffect(id);
    EXPECT_THAT(audio.audible(), ElementsAre(HasSubstr("bgm_lobby"), effect));

    player.end();
    EXPECT_EQ(audio.loadedClips(), clipsBefore);
    EXPECT_EQ(FMODSound::getHashCodeByString("aB"), 0x41006611u);
    game.takeMissingContent();
}

TEST(SoundConfig, OnlyAListThatCannotBeReadIsLoggedAsSuch)
{
    const RecordingHost host;
    // Gives a list that breaks off inside a tag for "broken". Both reads fail, but they must be
    // told apart in the log.
    const ReplacedContentReader content(
        [](const std::string& path) { return path == "broken/SoundConfig.xml" ? "<Root><sound" : ""; });
    SoundConfig config;
    EXPECT_FALSE(config.readConfigFromFile("broken"));
    // Has to be checked before the second read, whose log line would otherwise be found here.
    EXPECT_FALSE(host.logged("load sound config file failed"));
    EXPECT_FALSE(config.readConfigFromFile("absent"));
    EXPECT_TRUE(host.logged("load sound config file failed"));
}

TEST(SoundAdaptor, OneDeviceModelGetsTheDirectPlayer)
{
    // The device's model is read at the first use of the facts in a process.
    inAFreshProcess([] {
        const RecordingHost host;
        // Set before initialize(), which chooses the engine by the model.
        DeviceFacts::getInstance().deviceModel = "GT-I9100";
        SoundAdaptor::getInstance().initialize();
        EXPECT_EQ(SoundAdaptor::getInstance().getSoundEngine(), SoundAdaptor::SOUND_ENGINE::ENGINE_FMOD);
    });
}

}  // namespace
