/*
 * Loads the room scene and measures two animations frame by frame: the card area sliding back into
 * place, and the totals counting up. Both are judged by positions and texts at given times, so the
 * amount of game time run between the steps is part of each check.
 */
#include "game/modules/room/PanelRoom.h"
#include "game/modules/room/PanelCardInfoArea.h"
#include "game/modules/room/summary/PanelTotalSummary.h"
#include "game/scene/SceneMgr.h"
#include "support/OfflineGame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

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
    // The area may stand still for a while at first; sampling begins after its first movement, so
    // that pause does not enter the steps.
    ASSERT_TRUE(game.runUntil([&] { return area.getPosition().x != start; }, 1));
    std::vector<float> steps;
    float furthest = area.getPosition().x;
    // Each step is the distance covered in one frame. Equal steps 0, 1 and 10 rule out easing, and
    // the furthest point must lie 50 beyond the resting place before the area returns to it.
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

TEST(PanelRoomTest, TheTotalsCountAsSoonAsNothingIsLeftToFlyIn)
{
    using GAIN = PanelTotalSummary::GAIN;
    struct Case {
        GAIN gain;
        bool flies;
        const char* atOneSecond;
    };
    for (const auto& [gain, flies, atOneSecond] : {Case{GAIN::BOOSTS, false, "+3"}, Case{GAIN::COINS, true, "+1"}}) {
        // A new game per case, so the first case's totals cannot carry over into the second.
        OfflineGame game;
        ASSERT_TRUE(SceneMgr::getInstance().getScene(SCENE_IDS::ROOM));
        auto* totals =
            PanelRoom::getInstance().getCardInfoArea().requireChild<PanelTotalSummary>("m_PanelToTalRewards");
        const char* row = gain == GAIN::BOOSTS ? "m_PanelGetProp/m_LblRewardProp" : "m_PanelGetCoin/m_LblRewardCoins";
        const auto* label = totals->requireChild<Label>(row);
        totals->setupUi();
        std::array<PanelTotalSummary::Gain, 4> gains;
        // The gain's second member is the picture to fly in; null means nothing flies and the
        // count starts at once.
        gains[static_cast<size_t>(gain)] = {3, flies ? totals->requireChild<Picture>("m_PanelGetCoin/m_PicCoins")
                                                     : nullptr};
        totals->addSummary(gains);
        // For coins 0.6 s of flight leave 0.45 s of counting: 3 × 0.45 = 1.35, shown as "+1". The
        // boosts have had their full second and show "+3".
        game.runFor(1.05);
        EXPECT_EQ(label->getText(), atOneSecond) << "a copy flies for 0.6 s before the count of 1 s";
        // At 1.65 s the coins are past 0.6 + 1 s, so both cases have reached the full amount.
        game.runFor(0.6);
        EXPECT_EQ(label->getText(), "+3");
    }
}

}  // namespace
