#include "game/modules/slot/pay_table/PictureShowLine.h"
#include "support/UiTest.h"

namespace {

struct PictureShowLineTest : UiTest {};

// Line 8, in (93, 234, 127), runs over the rows 0, 0, 1, 2, 2. Cells of 18 with gaps of 4: the centre of a reel's
// square is 9 + 22 per step from the diagram's top-left.
TEST_F(PictureShowLineTest, TheSquaresKeepTheLinesColourWhileTheTableFades)
{
    const auto& looks = colourChangingLooks();
    for (int i = 0; i < 3; ++i) {
        IWindow* table = load(R"(<Panel width="120" height="80"/>)");
        table->setPosition(200.0f * i + 100, 100);
        auto* diagram = table->createChild<PictureShowLine>();
        diagram->setLineSize(PictureShowLine::LINE_CELL_SIZE::LARGE);
        diagram->setLineId(7);
        diagram->setPosition(5, 5);
        diagram->setSize(106, 62);
        looks[i].apply(*table);
    }
    constexpr int kRows[] = {0, 0, 1, 2, 2};

    // The last frame is drawn from what the earlier ones kept.
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        for (int i = 0; i < 3; ++i) {
            for (int reel = 0; reel < 5; ++reel) {
                const Point centre{200.0f * i + 105 + 9 + 22.0f * reel, 105 + 9 + 22.0f * kRows[reel]};
                EXPECT_THAT(pixel(centre), IsColor(93, 234, 127))
                    << looks[i].name << ", reel " << reel << ", frame " << frame;
            }
        }
    }
}

}  // namespace
