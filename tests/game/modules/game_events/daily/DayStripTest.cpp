/*
 * Builds a scroll container of seven day panels from layout text, binds a day strip to it and
 * checks how far the strip scrolls as the value of today changes.
 */
#include "game/modules/game_events/daily/DayStrip.h"
#include "base/Format.h"
#include "support/OfflineGame.h"
#include "ui/layout/LayoutXml.h"
#include "ui/widgets/ScrollContainer.h"

#include <gmock/gmock.h>

namespace {

/// Seven days whose panels are wider than their pictures.
std::string sevenDays()
{
    std::string days;
    for (int day = 1; day <= 7; ++day) {
        days += strformat(R"(<Panel id="m_PanelDay%d" width="150" height="156"><Picture id="m_PicDay" width="124"/>
                             <Label id="m_LblTitle"/><Label id="m_LblCount"/><Label id="m_LblText"/>
                             <Picture id="m_PicArrow"/></Panel>)",
                          day);
    }
    return R"(<ScrollContainer width="600" height="200">)" + days + "</ScrollContainer>";
}

TEST(DayStripTest, ALateDayScrollsByTwoDayPictures)
{
    OfflineGame game;
    const auto strip = LayoutXml::parse(sevenDays()).create<ScrollContainer>();
    DayStrip days;
    days.bind(*strip);
    const std::array<int32_t, 7> spins{1, 1, 2, 2, 3, 3, 5};
    // Day 4 leaves the strip at 0 and day 5 moves it to 2 * 124 + 35 = 283. The step counts the
    // 124 of a picture; two panels of 150 would give 335.
    for (const auto [today, scrolled] : {std::pair{4, 0.f}, {5, 2 * 124.f + 35}}) {
        days.show(today, 1, spins);
        EXPECT_EQ(strip->getScrollPosition().x, scrolled) << "today is day " << today;
    }
}

}  // namespace
