#include "game/custom_controls/ProgressBarExp.h"
#include "game/custom_controls/ProgressBarSummary.h"
#include "support/ControlsTest.h"

namespace {

TEST_F(ControlsTest, TheExperienceBarGlidesAndGoesRoundForANewLevel)
{
    auto* bar = load<ProgressBarExp>(R"(<ProgressBarExp width="200" height="24"/>)");
    bar->setProgress(30, 100);
    EXPECT_FLOAT_EQ(bar->getShownWidth(), 60);
    bar->setProgress(50, 100);
    runFor(0.25f);
    EXPECT_NEAR(bar->getShownWidth(), 80, 2);

    bar->setProgress(12, 120);
    for (const float turningPoint : {200.0f, 0.0f, 20.0f}) {
        runFor(2);
        EXPECT_FLOAT_EQ(bar->getShownWidth(), turningPoint);
        draw();
    }
}

TEST_F(ControlsTest, TheSummaryBarReportsEachNodeAndWrapsAtMostOnce)
{
    // Experience comes in 64 bits: the last rows pass the range of int, the very last where the total grows by one.
    const struct {
        int nodes;
        int64_t from, to, total;
        const char* events;
        int64_t totalBefore = 100;
    } cases[] = {
        {4, 0, 65, 100, "1 2 end"},
        {4, 60, 60, 200, "3 4 level 1 end"},
        {4, 60, 100, 100, "3 4 level 1 2 3 4 end"},
        {4, 60, 10, 100, "end"},
        {7, 0, 99, 100, "1 2 3 4 5 6 end"},
        {0, 0, 50, 100, "end"},
        {4, 1'000'000'000, 3'000'000'000, 6'000'000'000, "1 2 end", 6'000'000'000},
        {4, 1'500'000'000, 3'000'000'000, 4'294'967'294, "2 3 4 level 1 2 end", 4'294'967'293},
    };
    for (const auto& each : cases) {
        auto* bar = load<ProgressBarSummary>(R"(<ProgressBarSummary width="200" height="24"/>)");
        std::string events;
        bar->registerEvent(ProgressBarExpEvent::EVENT_REACH_NODE, this,
                           [&](const ProgressBarExpEvent& event) { events += std::to_string(event.nodeId) + ' '; });
        bar->registerEvent(ProgressBarExpEvent::EVENT_LEVEL_UP, this, [&] { events += "level "; });
        bar->registerEvent(ProgressBarExpEvent::EVENT_ACTION_END, this, [&] { events += "end"; });
        bar->setNodeCount(each.nodes);
        bar->setSpecificProgress(each.from, each.totalBefore);
        bar->setProgress(each.to, each.total);
        runFor(8);
        EXPECT_EQ(events, each.events) << each.total;
        EXPECT_FLOAT_EQ(bar->getProgressPercent(), static_cast<float>(each.to) / static_cast<float>(each.total));
        bar->removeFromParent();
    }
}

}  // namespace
