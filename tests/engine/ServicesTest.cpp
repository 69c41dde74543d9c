/*
 * Checks the services that outlive a single scene: saved defaults, sound, notifications, touch
 * input and the director's frame loop. The services are singletons, so several tests end by
 * undoing what they set up: unmounting packages, removing observers or thawing the clock. Sound is
 * judged by the voices and clips that the test host's audio records. RecordingLayer notes the
 * touches and frame times it receives, and serves both the input test and, as the root of
 * SceneApplication, the director test.
 */
#include "EngineFixture.h"

#include "base/Clock.h"
#include "engine/AudioPlayer.h"
#include "engine/Layer.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefaults.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class UserDefaultsTest : public EngineFixture {
protected:
    ~UserDefaultsTest() override { defaults.open(""); }

    UserDefaults& defaults = UserDefaults::getInstance();
    const std::string path = host.dataDirectory() / "defaults.json";
};

TEST_F(UserDefaultsTest, ValuesComeBackByteForByte)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // three bytes before the quote's end, then quote, line feed, 0xff, zero and blank make 8.
    const std::string awkward("\"é\"\n\xff\0 ", 8);
    defaults.open(path);
    defaults.setBool("music", false);
    defaults.setInt("platform", -7);
    defaults.setString("name", awkward);
    ASSERT_TRUE(defaults.flush());

    // Opening again makes the values come from the file just written rather than from memory.
    defaults.open(path);
    EXPECT_FALSE(defaults.getBool("music", true));
    EXPECT_EQ(defaults.getInt("platform"), -7);
    EXPECT_EQ(defaults.getString("name"), awkward);
    EXPECT_TRUE(defaults.getBool("unset", true));
    // A value of another type counts as unset, so the fallback is returned.
    EXPECT_EQ(defaults.getInt("name", 5), 5);
}

TEST_F(UserDefaultsTest, AFileThatCannotBeParsedIsSetAside)
{
    ASSERT_TRUE(AtomicFile::write(path, R"({"name": "Ann)"));
    defaults.open(path);
    EXPECT_TRUE(host.logged(path));
    // The damaged file must not stop new values from being saved, and its bytes stay readable
    // beside the new file under the name ending in .bad.
    defaults.setInt("fresh", 1);
    EXPECT_TRUE(defaults.flush());
    EXPECT_EQ(FileUtil::readDiskFile(path + ".bad"), R"({"name": "Ann)");
}

TEST_F(UserDefaultsTest, AFailedFlushIsReportedAndTriedAgain)
{
    defaults.open(pathOf("later/defaults.json"));
    defaults.setInt("coins", 1);
    // The folder does not exist yet, so writing fails. The change must stay pending, because the
    // second flush comes without another set.
    EXPECT_FALSE(defaults.flush());
    ASSERT_TRUE(FileUtil::makeDirectories(pathOf("later")));
    EXPECT_TRUE(defaults.flush());
    EXPECT_TRUE(Files::getInstance().exists("later/defaults.json"));
}

using AudioPlayerTest = EngineFixture;

TEST_F(AudioPlayerTest, KeepsMusicAndEffectsApart)
{
    for (const char* name : {"lobby.ogg", "room.ogg", "daub.wav"})
        writeAsset(name, "sound");
    AudioPlayer& player = AudioPlayer::getInstance();
    player.playMusic("lobby.ogg", true);
    player.playMusic("room.ogg", true);
    // The same sound can play twice at once, and each playing gets its own number so that one can
    // be stopped alone. The number 0 means that nothing was started.
    const auto first = player.playEffect("daub.wav", true);
    EXPECT_NE(player.playEffect("daub.wav", true), first);
    EXPECT_EQ(player.playEffect("missing.wav"), 0u);
    EXPECT_EQ(host.audio().loadedClips(), 3u);  // The lobby's music stays loaded for a return.

    player.stopEffect(first);
    // The new volume must also reach the effect that is already playing, not only later ones.
    player.setEffectsVolume(0.6f);
    EXPECT_THAT(host.audio().audible(), UnorderedElementsAre("room.ogg", "daub.wav"));
    EXPECT_EQ(host.audio().voices().back().volume, 0.6f);

    player.stopAllEffects();
    player.pauseMusic();
    EXPECT_TRUE(host.audio().audible().empty());
    player.resumeMusic();
    EXPECT_THAT(host.audio().audible(), ElementsAre("room.ogg"));
    // Music that cannot be loaded still ends the music before it, so the result is silence and not
    // the wrong tune.
    player.playMusic("missing.ogg", true);
    EXPECT_FALSE(player.isMusicPlaying());
}

TEST_F(AudioPlayerTest, MusicThatComesBackIsReadAgainOnlyWhenItsFileMayHaveChanged)
{
    for (const char* name : {"lobby.ogg", "room.ogg", "slots.ogg"})
        writeAsset(name, "sound");
    AudioPlayer& player = AudioPlayer::getInstance();
    // Plays a piece and returns the clip of the newest voice. The same clip again means the loaded
    // sound was reused; a different one means the file was read again.
    const auto clipHeard = [&](std::string_view path) {
        player.playMusic(path, true);
        EXPECT_EQ(host.audio().music(), path);
        return host.audio().voices().back().clip;
    };
    const auto lobby = clipHeard("lobby.ogg");
    const auto room = clipHeard("room.ogg");
    // The current piece and the one before it stay loaded, so going back and forth between two
    // reads nothing.
    EXPECT_EQ(clipHeard("lobby.ogg"), lobby);
    EXPECT_EQ(clipHeard("room.ogg"), room);
    EXPECT_EQ(host.audio().loadedClips(), 2u);

    clipHeard("slots.ogg");  // The lobby's gives way for good.
    EXPECT_EQ(host.audio().loadedClips(), 2u);
    EXPECT_NE(clipHeard("lobby.ogg"), lobby);

    // A downloaded file, like a package's, may be replaced while the game runs.
    const std::string downloaded = pathOf("room.ogg");
    // This is a full path, so the file does not count as built in, although it is the very asset
    // played above by its relative path.
    const auto first = clipHeard(downloaded);
    clipHeard("lobby.ogg");
    EXPECT_NE(clipHeard(downloaded), first);

    // A package mounted meanwhile serves a built-in asset's path with its own bytes.
    writeAsset("theme02_sound/bgm.ogg", "built in");
    const auto builtIn = clipHeard("theme02_sound/bgm.ogg");
    clipHeard("lobby.ogg");
    // The clip kept for this path came from the asset. Now that the package covers the path,
    // reusing the clip would play the old bytes.
    ASSERT_TRUE(Files::getInstance().mountZip(writeZip("theme02_sound.zip", {{"theme02_sound/bgm.ogg", "zipped"}})));
    EXPECT_NE(clipHeard("theme02_sound/bgm.ogg"), builtIn);
    Files::getInstance().unmountAll();

    // Stopping with true also releases the clips that were kept for a return.
    player.stopMusic(true);
    EXPECT_EQ(host.audio().loadedClips(), 0u);
}

TEST(NotificationCenterTest, AnObserverRemovedDuringAPostIsNotCalled)
{
    NotificationCenter& center = NotificationCenter::getInstance();
    int first = 0;
    int second = 0;
    // The first observer removes itself and the second in the middle of a post. It goes on to use
    // its captures afterwards, so the center has to keep the running function alive until it
    // returns, and must look again before calling the second.
    center.addObserver(&first, "news", [&] {
        center.removeObserver(&first, "news");
        center.removeObserver(&second, "news");
        ++first;
    });
    center.addObserver(&second, "news", [&] { ++second; });
    center.post("other");
    center.post("news");
    EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
}

// Claims touches from claimsFromX rightwards and writes one letter for each later event: m for
// moved, c for cancelled, e for ended.
struct RecordingLayer : Layer {
    bool onTouchBegan(Vec2 point) override { return point.x >= claimsFromX; }
    void onTouchMoved(Vec2) override { log += 'm'; }
    void onTouchCancelled(Vec2) override { log += 'c'; }
    void onTouchEnded(Vec2) override
    {
        log += 'e';
        // The action is taken out before it is called, so it runs once and may itself send touches
        // or set a new action.
        if (const auto action = std::exchange(onceOnEnd, nullptr))
            action();
    }
    void update(float dt) override { frameTimes.push_back(dt); }

    float claimsFromX = 0;
    std::string log;
    std::function<void()> onceOnEnd;
    std::vector<float> frameTimes;
};

TEST(InputDispatcherTest, AFingerStaysWithItsClaimantWhoMaySendTouchesItself)
{
    InputDispatcher& input = InputDispatcher::getInstance();
    RecordingLayer below;
    RecordingLayer above;
    above.claimsFromX = 100;
    below.enter();
    above.enter();

    input.touchBegan(0, {10, 0});
    input.touchBegan(1, {110, 0});
    // Finger 0 began at x 10, where only the lower layer claims. Moving to 150, inside the upper
    // layer's range, must not change its owner.
    input.touchMoved(0, {150, 0});
    // The finger goes down again while its end is still being handled. Were the dispatcher to
    // forget the finger only after the handler returns, it would drop this new claim and the c
    // would be missing from the log.
    below.onceOnEnd = [&] { input.touchBegan(0, {10, 0}); };
    input.touchEnded(0, {});
    input.touchCancelled(0, {});
    EXPECT_EQ(below.log, "mec");

    // A layer that has left is told nothing more about a finger it held, neither a cancel nor the
    // later end.
    above.exit();
    input.touchEnded(1, {});
    EXPECT_EQ(above.log, "");
}

struct SceneApplication : Application {
    explicit SceneApplication(Ref<Node> root) : scene(std::move(root)) {}
    // The director has to take the scene out of running before it destroys the application.
    ~SceneApplication() override { EXPECT_FALSE(scene->isRunning()); }

    bool onLaunch() override
    {
        scene->setUpdating(true);
        Director::getInstance().runScene(scene);
        return true;
    }
    void onEnterBackground() override { Director::getInstance().stopFrameLoop(); }
    void onEnterForeground() override { Director::getInstance().startFrameLoop(); }

    Ref<Node> scene;
};

using DirectorTest = DrawingFixture;

TEST_F(DirectorTest, SkipsTheTimeInTheBackgroundAndEndsBetweenFrames)
{
    Director& director = Director::getInstance();
    // Moves the frozen clock on by the given time and runs one frame; the result says whether the
    // loop goes on.
    const auto frameAfter = [&](auto time) {
        Clock::advance(time);
        return director.runFrame();
    };
    Clock::freeze(0s);
    const auto layer = makeRef<RecordingLayer>();
    ASSERT_TRUE(director.launch(std::make_unique<SceneApplication>(layer)));
    EXPECT_TRUE(frameAfter(1s) && frameAfter(250ms));

    director.enterBackground();
    // The application stopped the loop on entering the background, so this frame reaches no layer.
    EXPECT_FALSE(frameAfter(1h));
    director.enterForeground();
    EXPECT_TRUE(frameAfter(1h) && frameAfter(500ms));

    // Ending only takes effect at the next frame, which returns false and updates nothing.
    director.end();
    EXPECT_TRUE(director.isLaunched());
    EXPECT_FALSE(frameAfter(1s) || director.isLaunched());
    EXPECT_TRUE(host.hasQuit);
    // The first frame after launch and the first after the return count as 0, so neither the
    // opening second nor the hours away reach the scene.
    EXPECT_THAT(layer->frameTimes, ElementsAre(0, 0.25f, 0, 0.5f));
    Clock::thaw();
}

}  // namespace
}  // namespace engine
