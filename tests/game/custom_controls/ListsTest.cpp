#include "game/custom_controls/BgScrollContainer.h"
#include "game/custom_controls/PanelPagePoints.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/custom_controls/TabControl.h"
#include "support/ControlsTest.h"
#include "ui/resources/PieceInfo.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/TabButton.h"

using testing::ElementsAre;

namespace {

struct Row : Panel {
    explicit Row(int& drawCount) : draws(drawCount) { setSize(200, 45); }
    void render(Point, IStyle::STATE) override { ++draws; }
    int& draws;
};

struct ListTest : ControlsTest {
    ListTest()
    {
        list->setBasePosition({0, 0}, DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
        list->setGapSize({0, 5});
        list->setVernier(vernier);
    }

    void addRows(int count)
    {
        for (int i = 0; i < count; ++i)
            list->addChildToContainer(std::make_unique<Row>(draws));
    }

    int draws = 0;
    DynamicallyScrollContainer* list =
        load<DynamicallyScrollContainer>(R"(<DynamicallyScrollContainer width="200" height="200"/>)");
    PanelVernier* vernier = load<PanelVernier>(
        R"(<PanelVernier x="210" width="8" height="200"><Panel id="m_PanelsliderBlock" width="8"/></PanelVernier>)");
};

TEST_F(ListTest, DrawsOnlyTheRowsInViewAndCentresASelectedOne)
{
    addRows(100);
    draw();
    EXPECT_EQ(draws, 4);

    for (const auto& [index, scroll] : {std::pair{-5, 0.0f}, {1, 0}, {10, 422.5f}, {1000, 4795}}) {
        list->showSelectedChild(index);
        EXPECT_EQ(list->getScrollPosition().y, scroll) << index;
    }
}

TEST_F(ListTest, AListShorterThanItsViewStaysAtItsStart)
{
    addRows(3);
    list->showSelectedChild(2);
    EXPECT_EQ(list->getScrollPosition().y, 0);
}

TEST_F(ListTest, RowsMakeRoomAndCloseUp)
{
    addRows(2);
    IWindow* last = list->getItems().back();
    IWindow* first = list->addChildToContainer(std::make_unique<Row>(draws), 0);
    EXPECT_EQ(last->getPosition().y, 100);
    list->removeChild(first);
    EXPECT_EQ(last->getPosition().y, 50);
    EXPECT_FALSE(list->addChildToContainer(last));
}

TEST_F(ListTest, RowsLaidOutAgainGoAboveTheOtherChildren)
{
    addRows(2);
    IWindow* cover = list->createChild<Panel>();
    list->repositionAllChildren();
    EXPECT_THAT(list->getChildren(), ElementsAre(cover, list->getItems()[0], list->getItems()[1]));
    EXPECT_EQ(list->getItems()[1]->getPosition().y, 50);
}

TEST_F(ListTest, TheVernierHidesForAShortListAndShrinksBeyondTheEnds)
{
    addRows(3);
    EXPECT_FALSE(vernier->isVisible());
    addRows(5);
    EXPECT_TRUE(vernier->isVisible());

    const IWindow& slider = *vernier->getChild(0);
    const float length = slider.getSize().height;
    list->setScrollPosition(0, -40);
    EXPECT_LT(slider.getSize().height, length);
    EXPECT_EQ(slider.getPosition().y, 0);
    list->setScrollPosition(0, 240);
    EXPECT_LT(slider.getSize().height, length);
    EXPECT_FLOAT_EQ(slider.getPosition().y + slider.getSize().height, 200);
}

TEST_F(ListTest, AFoldedListOpensAtTheFirstTouchOnly)
{
    auto* folded = load<BgScrollContainer>(R"(<BgScrollContainer x="400" width="200" height="200"/>)");
    listen(folded, BgScrollContainerEvent::FIRST_TOUCHED);
    EXPECT_EQ(folded->getScreenClipInfo().rect.height, 170);
    tap({500, 600});
    runFor(0.4f);
    tap(folded);
    EXPECT_THAT(heard(), ElementsAre("FIRST_TOUCHED"));
    EXPECT_FALSE(folded->getScreenClipInfo().clip);
    folded->reset();
    EXPECT_TRUE(folded->getScreenClipInfo().clip);
}

TEST_F(ControlsTest, TabsShowOnePageAndReselectOnlyWhenForced)
{
    auto* first = load<TabButton>(R"(<TabButton width="100" height="60"/>)");
    auto* second = load<TabButton>(R"(<TabButton x="100" width="100" height="60"/>)");
    Panel page;
    TabControl tabs;
    tabs.addTab(first, nullptr);
    tabs.addTab(second, &page);
    listen(&tabs, TabControlEvent::EVENT_SELECTED_TAB);

    tap(second);
    tap(second);
    EXPECT_EQ(tabs.getCurrSelectedView(), &page);
    EXPECT_TRUE(page.isVisible());
    tabs.selectTabByIndex(1, true);
    EXPECT_EQ(heard().size(), 2u);

    tap(first);
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(second->getCheckState());
}

TEST_F(ControlsTest, PageDotsMarkTheCurrentPageAndReportATap)
{
    auto* dots = load<PanelPagePoints>(R"(<PanelPagePoints width="400" height="30">
        <Picture width="24" height="24"/><Picture x="40" width="24" height="24"/><Picture width="24" height="24"/>
        </PanelPagePoints>)");
    dots->registerEvent(PanelPagePointsEvent::EVENT_CLICK_POINT, this,
                        [&](const PanelPagePointsEvent& event) { dots->setCurrPage(event.page); });
    dots->setTotalPage(2);
    dots->setTotalPage(4);
    dots->setCurrPage(0);
    ASSERT_EQ(dots->getNumChildren(), 2);

    tap(dots->getChild(1));
    const auto pieceOf = [&](int page) { return static_cast<Picture*>(dots->getChild(page))->getPieceInfo()->getId(); };
    EXPECT_EQ(pieceOf(0), "formal_icon_a23");
    EXPECT_EQ(pieceOf(1), "formal_icon_a22");
}

}  // namespace
