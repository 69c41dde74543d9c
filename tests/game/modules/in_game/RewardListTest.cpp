/*
 * Creates a reward list from layout text, gives it rewards and checks the position, icon and
 * amount of each item, and whether the row scrolls. A helper turns the row into strings so that
 * one matcher covers all of it. A shorter list then goes to the same object to show that items are
 * reused.
 */
#include "game/modules/common/PanelCommonRewardLst.h"
#include "game/modules/prop/HandlerProp.h"
#include "support/OfflineGame.h"
#include "ui/resources/PieceInfo.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ScrollContainer.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr auto kLayout = R"(
<Panel>
  <ScrollContainer id="m_ScrollContainer" width="500" height="100">
    <Panel implement_class="PanelCommonRewadItem" id="m_PanelRewardTemplate" x="10" width="200" height="100">
      <Picture id="m_PicType"/><Label id="m_LblValue"/>
    </Panel>
    <Panel id="m_PanelRewardCoorH" x="220"/>
  </ScrollContainer>
</Panel>)";

/// "<x> <icon> <amount>" for each item of the row.
std::vector<std::string> describe(const IWindow& row)
{
    std::vector<std::string> items;
    // Each child is read as an item, so the template and the marker panel must no longer be
    // children of the row when this runs.
    for (const IWindow* item : row.getChildren()) {
        const auto* amount = item->findChildAs<Label>("m_LblValue");
        items.push_back(std::to_string(static_cast<int>(item->getPosition().x)) + " " +
                        item->findChildAs<Picture>("m_PicType")->getPieceInfo()->getId() + " " +
                        (amount->isVisible() ? amount->getText() : "-"));
    }
    return items;
}

TEST(RewardListTest, ShowsEachKindAndReusesItsItems)
{
    OfflineGame game;
    const auto list = LayoutXml::parse(kLayout).create<PanelCommonRewardLst>();
    const auto& row = *list->findChildAs<ScrollContainer>("m_ScrollContainer");
    const int32_t boost = HandlerProp::getInstance().getPropIdsByType(1).at(0);

    list->setRewardLst(std::vector<_ST_REWARD>{{RewardType::Coins, 0, 1500},
                                               {RewardType::Boost, boost, 1500},
                                               {RewardType::Boost, -1, 3},
                                               {RewardType::Cash, 0, 2}});
    // Items are 220 - 10 = 210 apart, the distance from the template to the marker panel. Coins
    // get a thousands separator and boosts do not; a boost with the unknown id -1 keeps its place
    // but has no icon and hides its amount.
    EXPECT_THAT(describe(row), ElementsAre("10 formal_icon_a45 1,500",
                                           "220 " + HandlerProp::getInstance().getPropPieceId(boost) + " 1500",
                                           "430 null -", "640 formal_icon_a98 2"));
    // The fourth item ends at 640 + 200 = 840, beyond the 500 of the container. A single item ends
    // at 210, so the row below must stop scrolling.
    EXPECT_TRUE(row.checkScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL));

    const IWindow* first = list->getItem(0);
    list->setRewardLst(std::vector<_ST_REWARD>{{RewardType::Ruby, 0, 7}});
    EXPECT_THAT(describe(row), ElementsAre("10 formal_icon_h42 7")) << "a short row keeps its place";
    // The same pointer proves that the item was filled again and not created anew.
    EXPECT_EQ(row.getChild(0), first);
    EXPECT_FALSE(row.checkScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL));
}

}  // namespace
