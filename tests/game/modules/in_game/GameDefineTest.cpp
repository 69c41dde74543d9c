#include "game/utils/GameDefine.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

TEST(GameDefineTest, APayLineHasACornerWhereItBendsAndTheOffsetsOfTheFirstMatchingSet)
{
    for (int32_t row = 0; row < GameDefine::NUM_VISIBLE_ROW; ++row) {
        for (int32_t reel = 0; reel < GameDefine::NUM_ROLLERS; ++reel)
            GameDefine::setIconPoint(row, reel, {100.0f * static_cast<float>(reel), 100.0f * static_cast<float>(row)});
    }
    ASSERT_TRUE(GameDefine::parseLineOffset(R"(<a>
        <LineOffsets max_lines="9"><Offset offset_left="5" offset_right="-5" offset_begin="1"/></LineOffsets>
        <LineOffsets max_lines="9"><Offset offset_left="99"/></LineOffsets></a>)"));

    std::vector<Point> corners;
    ASSERT_TRUE(GameDefine::getLinePoints(corners, 0, 9, 2));
    EXPECT_THAT(corners, ElementsAre(Point{0, 110}, Point{400, 90}));
    EXPECT_EQ(GameDefine::getBeginLinePoint(0, 9, 2), (Point{-120, 112}));
    ASSERT_TRUE(GameDefine::getLinePoints(corners, 5, 9, 2));
    EXPECT_THAT(corners, ElementsAre(Point{0, 100}, Point{100, 0}, Point{300, 0}, Point{400, 100}));
    EXPECT_FALSE(GameDefine::getLinePoints(corners, 99, 9, 1));

    EXPECT_FALSE(GameDefine::parseLineOffset("<a"));
    EXPECT_EQ(GameDefine::getLineOffsetInfo(0, 9).offsetLeft, 0);
}

}  // namespace
