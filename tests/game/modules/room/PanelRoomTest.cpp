#include "game/modules/room/PanelRoom.h"
#include "game/modules/room/PanelCardInfoArea.h"
#include "game/scene/SceneMgr.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

namespace {

TEST(PanelRoomTest, TheCardAreaComesBackAtAnEvenPaceAndOvershootsBeforeItSettles)
{
    OfflineGame game;
    ASSERT_TRUE(SceneMgr::getInstance().getScene(SCENE_IDS::ROOM));
    PanelRoom& room = PanelRoom::getInstance();
    IWindow& area = room.getCardInfoArea();
    const float home = area.getPosition().x;

    room.playLeaveGameAct();
    const float start = area.getPosition().x;
    ASSERT_LT(start, home);
    ASSERT_TRUE(game.runUntil([&] { return area.getPosition().x != start; }, 1));
    std::vector<float> steps;
    float furthest = area.getPosition().x;
    for (float last = furthest; steps.size() < 40; last = area.getPosition().x) {
        game.runFor(TestHost::kFrameSeconds);
        steps.push_back(area.getPosition().x - last);
        furthest = std::max(furthest, area.getPosition().x);
    }
    EXPECT_NEAR(steps[1], steps[0], 0.5f) << "the slide in keeps one pace";
    EXPECT_NEAR(steps[10], steps[0], 0.5f);
    EXPECT_FLOAT_EQ(furthest, home + 50);
    EXPECT_FLOAT_EQ(area.getPosition().x, home);
}

}  // namespace
