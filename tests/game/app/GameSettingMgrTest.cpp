/*
 * Checks that settings are written through to the user defaults file, announced when they change,
 * and guarded against bad ids and types. The fixture opens the store in the host's data directory
 * before the manager initializes from it, then records the id of each announced change.
 */
#include "game/modules/game_setting/GameSettingMgr.h"

#include "engine/UserDefaults.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

namespace {

using enum GAME_SETTING;

struct GameSettingMgrTest : testing::Test, IEventDispatcher {
    GameSettingMgrTest()
    {
        openStore();
        settings.initialize();
        settings.registerEvent(GameSettingMgrEvent::SETTING_CHANGED, this,
                               [this](GameSettingMgrEvent& event) { changes.push_back(event.setting); });
    }

    void openStore() { engine::UserDefaults::getInstance().open(host.dataDirectory() / "defaults.xml"); }

    RecordingHost host;
    GameSettingMgr settings;
    std::vector<GAME_SETTING> changes;
};

TEST_F(GameSettingMgrTest, EveryChangeIsOnTheDiskAtOnce)
{
    EXPECT_TRUE(settings.getBool(MUSIC));
    EXPECT_EQ(settings.getInt(LAST_LOGIN_PLATFORM), 7);

    settings.setBool(MUSIC, false);
    settings.setInt(LAST_LOGIN_PLATFORM, 3);
    settings.setInt64(LAST_LOGIN_VORN_ID, 9'000'000'000'123);
    settings.setString(LAST_LOGIN_NAME, "Zoë <3");

    // Reopening the file and asking a second manager shows what is on the disk, not what the first
    // one remembers.
    openStore();
    GameSettingMgr nextRun;
    nextRun.initialize();
    // The fallback is the opposite of the stored value, so a lost entry would read as true and
    // fail.
    EXPECT_FALSE(nextRun.getBool(MUSIC, true));
    EXPECT_EQ(nextRun.getInt(LAST_LOGIN_PLATFORM), 3);
    EXPECT_EQ(nextRun.getInt64(LAST_LOGIN_VORN_ID), 9'000'000'000'123);
    EXPECT_EQ(nextRun.getString(LAST_LOGIN_NAME), "Zoë <3");
    EXPECT_EQ(engine::UserDefaults::getInstance().getString("last_login_vorn_id"), "9000000000123");
}

TEST_F(GameSettingMgrTest, OnlyARealChangeIsAnnounced)
{
    settings.setBool(SFX, true);
    settings.setString(HEAD_ICON_PATH, "");
    settings.setBool(SFX, false);
    settings.reset();
    // SFX was already false before the reset, and this call adds no second event: the reset has
    // not put it back to true.
    settings.setBool(SFX, false);
    EXPECT_THAT(changes, testing::ElementsAre(SFX));
}

TEST_F(GameSettingMgrTest, AnUndefinedIdOrAWrongTypeChangesNothing)
{
    // Reading an unknown id quietly gives the caller's fallback, whereas each of the two writes
    // below reports an error.
    EXPECT_EQ(settings.getInt(GAME_SETTING{40}, 5), 5);
    EXPECT_THAT(host.takeAssertErrors(), testing::IsEmpty());

    settings.setInt(GAME_SETTING{40}, 1);
    settings.setInt(MUSIC, 0);
    EXPECT_THAT(host.takeAssertErrors(), testing::SizeIs(2));
    EXPECT_TRUE(settings.getBool(MUSIC));
    EXPECT_THAT(changes, testing::IsEmpty());
}

}  // namespace
