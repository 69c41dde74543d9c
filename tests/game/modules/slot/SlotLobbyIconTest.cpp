/*
 * Checks which button style a lobby icon takes for its machine. The styles come from the loaded
 * resource list and from two pieces of inline XML, the themes go through the lobby handler, and
 * one icon panel is then pointed at each theme in turn. The machine's own style is used if it
 * exists; otherwise the common placeholder is shown.
 */
#include "game/modules/slot/lobby/PanelLobbyIcon.h"
#include "support/OfflineGame.h"
#include "ui/layout/UiParser.h"
#include "ui/resources/IGraphicsStyle.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Button.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kIconLayout = R"(<Panel width="320" height="320">
  <Button implement_class="TouchableButton" id="m_BtnIcon"/>
  <Panel id="m_PanelLock">
    <Panel id="m_PanelCaseOther"><Panel id="m_PanelCaseAction"><Label id="m_LbCase"/><Label id="m_LbCaseValue"/></Panel>
    </Panel>
    <Panel id="m_PanelCaseFbLogin"/>
  </Panel>
  <ProgressBarH id="m_PbrDownloadProgress"/>
  <Picture id="m_PicUnlock"/><Picture id="m_PicRecommendBg"/>
  <Picture id="m_PicCountdown"><Label id="m_LbCountDown"/></Picture><Picture id="m_PicEventLogo"/>
  <Picture id="m_PicFeature"/>
</Panel>)";

TEST(SlotLobbyIconTest, TheIconIsTheMachinesStyleWhenThereIsOne)
{
    OfflineGame game;
    UiResMgr& resources = UiResMgr::getInstance();
    ASSERT_TRUE(resources.loadLists("lobby_icons_slot"));
    // A package may bring the picture without the style that draws it on the button, or the style alone.
    const std::string image = resources.findPieceInfo("slots_lobby_icon_comming_normal")->getImageId();
    // Machine 41 gets a picture piece but no style. The piece borrows the placeholder's image, so
    // no further image is needed.
    ASSERT_TRUE(resources.parseImagePieceFromXml("", R"(<List><ImageList/><PieceList><Piece id="slots_lobby_icon41"
        image_id=")" + image + R"(" x="0" y="0" width="8" height="8"/></PieceList></List>)"));
    // Machine 42 gets a style but no piece of its own; the style draws the placeholder's piece,
    // and its id still tells it apart.
    ASSERT_TRUE(resources.parseBitmapStyleFromXml(R"(<List><BitmapStyle id="bs_slots_lobby_icon42">
        <normal piece_id="slots_lobby_icon_comming_normal"/></BitmapStyle></List>)"));

    const struct {
        int32_t resourceId;
        const char* style;
    } cases[] = {
        {1001, "bs_slots_lobby_icon1001"},
        {41, "bs_slots_lobby_icon_comming"},
        {42, "bs_slots_lobby_icon42"},
        {43, "bs_slots_lobby_icon_comming"},
    };
    MsgSlotThemeList list;
    // Theme and resource ids differ, as in theme 2041 with resource 41, so a style looked up by
    // theme id would not match.
    for (const auto& one : cases)
        list.themes.push_back({.themeId = 2000 + one.resourceId, .resourceId = one.resourceId});
    HandlerSlotLobby::getInstance().onThemeList(list);

    // The same icon serves all four cases, so going from 42 to 43 also checks that a machine's own
    // style gives way to the placeholder again.
    PanelLobbyIcon icon;
    ASSERT_TRUE(UiParser::getInstance().attachFromXml(kIconLayout, &icon));
    for (const auto& one : cases) {
        icon.setThemeIconInfo(2000 + one.resourceId);
        EXPECT_EQ(icon.requireChild<Button>("m_BtnIcon")->getBgStyle()->getId(), one.style) << one.resourceId;
    }
}

}  // namespace
