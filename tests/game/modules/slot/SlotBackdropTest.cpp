/*
 * Builds a small machine and a theme from inline XML, once with and once without the theme's
 * backdrop, and lets the theme dress the machine. With a backdrop, the back panel, the front frame
 * and the outline's parent must change together; without one, all three must stay as they were.
 */
#include "game/modules/slot/in_game/PanelFrontBg.h"
#include "game/modules/slot/in_game/PanelSlotBg.h"
#include "support/OfflineGame.h"
#include "ui/layout/UiParser.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kFrame = R"(<Panel implement_class="PanelFrontBg" id="m_PanelFrontBg" width="830" height="490">
    <Picture id="m_PicSpliter1"/><Picture id="m_PicSpliter2"/><Picture id="m_PicSpliter3"/><Picture id="m_PicSpliter4"/>
    <Panel id="m_PanelParticleTrack"/>
  </Panel>)";

TEST(SlotBackdropTest, AThemeChangesTheMachineOnlyWithABackdrop)
{
    OfflineGame game;
    for (const bool withBackdrop : {true, false}) {
        Panel machine;
        ASSERT_TRUE(UiParser::getInstance().attachFromXml(
            R"(<Panel width="1280" height="720"><Panel id="m_PanelBg"/><Panel id="m_PanelFrontBg"/></Panel>)",
            &machine));
        Panel* back = machine.findChildAs<Panel>("m_PanelBg");
        Panel* front = machine.findChildAs<Panel>("m_PanelFrontBg");
        Panel outline;

        PanelSlotBg theme;
        const std::string backdrop = withBackdrop ? R"(<Panel id="m_PanelBg" width="1280" height="720"/>)" : "";
        ASSERT_TRUE(UiParser::getInstance().attachFromXml("<Panel>" + backdrop + kFrame + "</Panel>", &theme));
        // Parsing succeeds in both rounds; a theme without its backdrop shows up as exactly one
        // assert error.
        EXPECT_EQ(game.takeAssertErrors().size(), withBackdrop ? 0u : 1u);
        const Panel* themeBackdrop = theme.getBackBgTemplate();
        const PanelFrontBg* themeFrame = theme.getFrontBgTemplate();

        // dressMachine may redirect the caller's two pointers, so their earlier values are kept
        // for comparing by address.
        const Panel* oldBack = back;
        const Panel* oldFront = front;
        theme.dressMachine(back, front, &outline);
        if (withBackdrop) {
            EXPECT_EQ(back, themeBackdrop);
            EXPECT_EQ(front, themeFrame);
            EXPECT_EQ(outline.getParent(), themeFrame);
        } else {
            EXPECT_EQ(back, oldBack);
            EXPECT_EQ(front, oldFront);
            EXPECT_EQ(outline.getParent(), nullptr) << "the outline stays with the machine's own frame";
        }
        // Looking the panels up by id shows that the tree itself changed, not just the local
        // pointers.
        EXPECT_EQ(machine.findChildAs<Panel>("m_PanelBg"), back) << withBackdrop;
        EXPECT_EQ(machine.findChildAs<Panel>("m_PanelFrontBg"), front) << withBackdrop;
        // The outline is a local destroyed before the machine, so it leaves the frame it was put
        // in first.
        outline.removeFromParent();
    }
}

}  // namespace
