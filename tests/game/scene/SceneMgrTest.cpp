/*
 * Follows scene changes through a story string: scenes append their enter, exit and terminate
 * calls, and the fixture appends each transition's end event, so one comparison checks both what
 * happened and in which order. The numbers in the story are scene ids. The tests cover stacked
 * sub-scenes, full switches and a scene that fails to initialise.
 */
#include "game/scene/SceneMgr.h"

#include "base/Format.h"
#include "support/OfflineGame.h"
#include "ui/IScreen.h"
#include "ui/ParticleScreen.h"
#include "ui/UiSystem.h"

#include <gmock/gmock.h>

namespace {

using enum SCENE_IDS;

/// Writes what happens to it into a story. The mini-game scene fails to initialise.
class NarratingScene : public IScreen {
public:
    NarratingScene(SCENE_IDS id, std::string& story) : m_sceneId(id), m_story(story) {}

    bool initialize() override { return m_sceneId != MINI_GAME; }
    void terminate() override { m_story += strformat("terminate%d ", m_sceneId); }
    void onEnterScreen() override { m_story += strformat("enter%d ", m_sceneId); }
    void onExitScreen() override { m_story += strformat("exit%d ", m_sceneId); }

private:
    SCENE_IDS m_sceneId;
    std::string& m_story;
};

struct SceneMgrTest : testing::Test, IEventDispatcher {
    SceneMgrTest()
    {
        scenes.initialize();
        scenes.registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, [this](SceneMgrEvent& event) {
            // By the time the event is sent, the UI system must already show the screen that the
            // event names.
            EXPECT_EQ(event.screen, UiSystem::getInstance().getCurrentScreen());
            story += strformat("event%d ", event.sceneId);
        });
        // Each test starts in the lobby, with the steps that led there cleared from the story.
        scenes.switchSceneTo(LOBBY);
        story.clear();
    }

    std::string takeStory() { return std::exchange(story, {}); }
    static bool particlesShown() { return UiSystem::getInstance().getParticleScreen()->isVisible(); }

    OfflineGame game;
    std::string story;
    // Declared last and so destroyed first: scenes that write to the story while being torn down
    // still find it there.
    SceneMgr scenes{[this](SCENE_IDS id) { return std::make_unique<NarratingScene>(id, story); }};
};

TEST_F(SceneMgrTest, SubScenesStackOverTheCurrentOneAndHideItsParticles)
{
    // The second RECHARGE is already open and LOBBY is the current scene, so neither push leaves a
    // trace.
    for (const SCENE_IDS id : {EVENT_CENTER, RECHARGE, RECHARGE, LOBBY})
        scenes.pushSubScene(id);
    EXPECT_EQ(takeStory(), "enter8 event8 enter7 event7 ");
    EXPECT_EQ(scenes.getCurrSceneId(), LOBBY);
    EXPECT_FALSE(particlesShown());

    // Closing a scene in the middle also closes those above it, topmost first. The lobby was
    // covered, not left, so it gets an end event but no new enter.
    scenes.popSubScene(EVENT_CENTER);
    EXPECT_EQ(takeStory(), "exit7 exit8 event2 ");
    EXPECT_EQ(scenes.getLastSceneId(), EVENT_CENTER);
    EXPECT_TRUE(particlesShown());

    scenes.pushSubScene(RECHARGE);
    // Without an id the topmost sub-scene is closed, here without an end event; with none left the
    // call returns false.
    EXPECT_TRUE(scenes.popSubScene());
    EXPECT_FALSE(scenes.popSubScene());
    EXPECT_EQ(takeStory(), "enter7 event7 exit7 ");
    EXPECT_EQ(UiSystem::getInstance().getCurrentScreen(), scenes.getScene(LOBBY));
}

TEST_F(SceneMgrTest, ASwitchLeavesEveryOpenSceneOnce)
{
    EXPECT_FALSE(scenes.switchSceneTo(LOBBY));
    scenes.pushSubScene(RECHARGE);
    EXPECT_TRUE(scenes.switchSceneTo(ROOM));
    // The sub-scene exits before the scene beneath it, and both are left before the new one is
    // entered.
    EXPECT_EQ(takeStory(), "enter7 event7 exit7 exit2 enter3 event3 ");
    // The last scene is the one switched from, not the sub-scene that lay over it.
    EXPECT_EQ(scenes.getLastSceneId(), LOBBY);
    EXPECT_TRUE(particlesShown());
}

TEST_F(SceneMgrTest, ASceneThatCannotBeBuiltIsPassedThroughWithoutAScreen)
{
    scenes.switchSceneTo(MINI_GAME);
    scenes.switchSceneTo(LOBBY);
    // The failed scene is terminated before the lobby is left. The switch still ends with its
    // event, but scene 5 is neither entered nor exited, and the lobby can be entered again.
    EXPECT_EQ(takeStory(), "terminate5 exit2 event5 enter2 event2 ");
}

}  // namespace
