/*
 * Feeds icon points and XML line offsets into GameDefine and reads back the corners, start points
 * and offsets of pay lines. GameDefine itself keeps the points and offsets, not an object of the
 * test, so both tests set the ones they read.
 */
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
    // The last argument scales the offsets: the left end is 100 + 5 * 2 = 110 and the right end
    // 100 - 5 * 2 = 90. The second set would give 298 on the left.
    EXPECT_THAT(corners, ElementsAre(Point{0, 110}, Point{400, 90}));
    EXPECT_EQ(GameDefine::getBeginLinePoint(0, 9, 2), (Point{-120, 112}));
    ASSERT_TRUE(GameDefine::getLinePoints(corners, 5, 9, 2));
    EXPECT_THAT(corners, ElementsAre(Point{0, 100}, Point{100, 0}, Point{300, 0}, Point{400, 100}));
    EXPECT_FALSE(GameDefine::getLinePoints(corners, 99, 9, 1));

    EXPECT_FALSE(GameDefine::parseLineOffset("<a"));
    EXPECT_EQ(GameDefine::getLineOffsetInfo(0, 9).offsetLeft, 0);
}

TEST(GameDefineTest, IndexesBelowOrBeyondTheGridAndTheLinesGiveNothing)
{
    GameDefine::setIconPoint(0, 0, {7, 7});
    ASSERT_TRUE(
        GameDefine::parseLineOffset(R"(<a><LineOffsets max_lines="9"><Offset offset_left="5"/></LineOffsets></a>)"));
    for (const auto [row, reel] : {std::pair(-1, 0), std::pair(0, -1), std::pair(GameDefine::NUM_VISIBLE_ROW, 0),
                                   std::pair(0, GameDefine::NUM_ROLLERS)}) {
        // A write outside the grid is ignored, and reading there gives the default point.
        GameDefine::setIconPoint(row, reel, {1, 1});
        EXPECT_EQ(GameDefine::getIconPoint(row, reel), Point{}) << row << " " << reel;
    }
    EXPECT_EQ(GameDefine::getIconPoint(0, 0), (Point{7, 7}));

    std::vector<Point> corners{{1, 1}};
    for (const int32_t line : {-1, -100, 9999}) {
        EXPECT_EQ(GameDefine::getLineOffsetInfo(line, 9).offsetLeft, 0) << line;
        EXPECT_EQ(GameDefine::getLineColor(line), 0u) << line;
        EXPECT_FALSE(GameDefine::getLinePoints(corners, line, 9, 1)) << line;
        EXPECT_EQ(GameDefine::getIconPointOfLine(line, 0), Point{}) << line;
    }
    EXPECT_EQ(GameDefine::getIconPointOfLine(0, -1), Point{});
    EXPECT_THAT(corners, ElementsAre(Point{1, 1}));
    EXPECT_EQ(GameDefine::getLineOffsetInfo(0, 9).offsetLeft, 5);
}

}  // namespace
