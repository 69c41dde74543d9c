/*
 * Builds the rule dialog from a small layout and checks that attaching it moves the other rule
 * pages onto the classic page's position.
 */
#include "game/modules/room/DialogRule.h"
#include "support/OfflineGame.h"
#include "ui/layout/UiParser.h"

#include <gmock/gmock.h>

namespace {

/// A layout that leaves every page but the classic one somewhere else.
constexpr const char* kLayout = R"(<Panel width="900" height="560">
  <Button id="m_BtnClose"/><Button id="m_BtnContinue"/>
  <Panel id="m_PaneRule5x5" x="40" y="76"/>
  <Panel id="m_PanelMega" x="300" y="10"/>
  <Panel id="m_PanelRule9Grid"/>
  <Panel id="m_PanelTreasure" x="-20" y="400"/>
  <Panel id="m_PanelCommonRule" x="90" y="90">
    <Panel id="m_PanelContent"><Label id="m_LblTitle"/><Label id="m_LblContent"/><Picture id="m_PicRule"/></Panel>
    <Panel id="m_Panel3"><Label id="m_LblRoomName"/></Panel>
  </Panel>
</Panel>)";

TEST(DialogRuleTest, EveryPageStandsWhereTheClassicOneDoes)
{
    OfflineGame game;
    DialogRule rules;
    ASSERT_TRUE(UiParser::getInstance().attachFromXml(kLayout, &rules));
    // The layout gives these pages three different positions and one no position at all, so (40,
    // 76) can only come from the page m_PaneRule5x5.
    for (const char* page : {"m_PanelMega", "m_PanelRule9Grid", "m_PanelTreasure", "m_PanelCommonRule"})
        EXPECT_EQ(rules.requireChild(page)->getPosition(), (Point{40, 76})) << page;
}

}  // namespace
