/*
 * Drives the chat dialog with lines from the server and lines typed by the player. Results are
 * read from the bubbles in the dialog's scroll list and from the MsgTalk messages that reached the
 * test server. Both directions need letMessagesArrive or some running time before they can be
 * checked.
 */
#include "base/Format.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/in_game/DialogTalk.h"
#include "support/BingoScenario.h"
#include "ui/widgets/Label.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::SizeIs;

namespace {

class ChatScenario : public BingoScenario {
protected:
    // Sends as another player and does not wait, so several lines can be queued before they are
    // let through.
    void hear(const std::string& text, int32_t headId = 3)
    {
        server().player().send(MsgTalk::of(1003, headId, "Priya", text));
    }

    void say(const std::string& text)
    {
        player.enterText("m_EditBoxInput", text);
        player.tap("m_BtnSend");
        letMessagesArrive();
    }

    // Looked up by its path on each use, so no reference is kept across the closing and reopening
    // of the dialog. The dialog must contain the list.
    static DynamicallyScrollContainer& list()
    {
        return *DialogTalk::getInstance().findChildAs<DynamicallyScrollContainer>(
            "m_PanelMessage/m_PanelContent/m_ScrollContainer");
    }

    // Returns the markup of the bubble, not the plain words, which is why the tests look for parts
    // of it.
    static std::string textOf(const IWindow* bubble)
    {
        return bubble->findChildAs<Label>("m_PanelText/m_LblText")->getText();
    }

    /// As markup, longer than the wire carries.
    static std::string tooManySmileys()
    {
        // The 80 smileys are just 320 typed characters. The limit is passed when they turn into
        // image tags.
        std::string smileys;
        for (int count = 0; count < 80; ++count)
            smileys += "{XD}";
        return smileys;
    }
};

TEST_F(ChatScenario, KeepsTheNewestLinesAndShowsAnOwnOneOnceOnTheRight)
{
    sitDown(kClassicRoom, 1);
    for (int line = 1; line <= 25; ++line)
        hear(strformat("<Elements><font>Line %d.</font></Elements>", line));
    letMessagesArrive();
    player.tap("m_BtnTalk");
    runFor(0.4);
    // Of 25 lines heard while the dialog was closed, the newest 20 are kept, so 6 is the oldest.
    ASSERT_THAT(list().getItems(), SizeIs(20));
    EXPECT_THAT(textOf(list().getItems().front()), HasSubstr("Line 6."));
    EXPECT_EQ(list().getScrollPosition().y, 0) << "the lines kept for the dialog show from the oldest";
    // Nothing has been typed yet; the count of received messages further down shows that this tap
    // sent nothing.
    player.tap("m_BtnSend");

    for (int line = 26; line <= 34; ++line)
        hear(strformat("Line %d.", line));
    hear(R"(<Elements><font>One more to go</font><image mcid="../config/errors.xml"/></Elements>)");
    letMessagesArrive();
    EXPECT_FALSE(player.seesWindow("m_LblNewMessage"));
    say("Good luck <all> & have fun, everybody! {XD}");
    runFor(0.4);
    screenshot("chat");
    ASSERT_THAT(server().received<MsgTalk>(), SizeIs(1)) << "an empty line is not sent";
    ASSERT_THAT(list().getItems(), SizeIs(30));
    EXPECT_THAT(textOf(list().getItems().front()), HasSubstr("Line 7."));
    const IWindow* own = list().getItems().back();
    EXPECT_EQ(own->getId(), "m_PanelMessageRight");
    // Characters that would count as markup are escaped in the player's own line.
    EXPECT_THAT(textOf(own), HasSubstr("&lt;all&gt; &amp;"));
    // Scroll position plus visible height equals the content height, so the list stands at its
    // end.
    EXPECT_FLOAT_EQ(list().getScrollPosition().y + list().getSize().height, list().getContentSize().height);

    say(tooManySmileys());
    EXPECT_THAT(server().received<MsgTalk>(), SizeIs(2)) << "cut down to what the wire carries";

    // The hint for a new message appears when the dialog is closed; with the dialog open it stayed
    // hidden above.
    player.pressBack();
    player.waitForNoDialog();
    hear("Anyone there?");
    player.waitForWindow("m_LblNewMessage");
}

TEST_F(ChatScenario, ALongLineIsCutAlsoWhenTheBoxHasLostTheFocus)
{
    sitDown(kClassicRoom, 1);
    player.tap("m_BtnTalk");
    // The text is left unsent. It survives the closing of the dialog and is sent later without the
    // box being entered again, so the cut cannot depend on editing.
    player.enterText("m_EditBoxInput", tooManySmileys());
    player.pressBack();
    player.waitForNoDialog();
    player.tap("m_BtnTalk");
    player.tap("m_BtnSend");
    letMessagesArrive();

    ASSERT_THAT(server().received<MsgTalk>(), SizeIs(1));
    EXPECT_LE(server().received<MsgTalk>()[0].text.size(), IMsg::kMaxStringLength);
    // The cut applies to the finished markup, and smileys have become image tags by then.
    EXPECT_THAT(server().received<MsgTalk>()[0].text, HasSubstr("<image"));
}

TEST_F(ChatScenario, TheSettingsApplyAtOnceAndAreStored)
{
    startInLobby();
    GameSettingMgr& settings = GameSettingMgr::getInstance();
    // Starts from a known size, so that the tap on the third size is a real change, to 50.
    settings.setInt(GAME_SETTING::MESSAGE_FONT_SIZE, 40);
    DialogTalk::getInstance().show();
    for (int line = 0; line < 8; ++line)
        hear("A line that is long enough to wrap");
    runFor(0.7);
    // The position as a share of the content's height. Larger letters make the content taller, so
    // the offset itself must change for the same lines to stay in view.
    const auto place = [] { return list().getScrollPosition().y / list().getContentSize().height; };
    const float placeBefore = place();
    const float heightBefore = list().getContentSize().height;

    player.tapText("Settings");
    screenshot("chat-settings");
    player.tap("m_BtnFontSize3");
    runFor(0.4);
    EXPECT_GT(list().getContentSize().height, heightBefore);
    EXPECT_NEAR(place(), placeBefore, 0.01);
    player.tap("m_TBtnNotifyMsg");
    EXPECT_TRUE(player.seesWindow("m_LblNotifyOff"));
    player.tap("m_BtnHideAll");
    EXPECT_FALSE(list().isVisible());

    // Read back from the settings, as the checks above concern the screen alone.
    EXPECT_EQ(settings.getInt(GAME_SETTING::MESSAGE_FONT_SIZE), 50);
    EXPECT_FALSE(settings.getBool(GAME_SETTING::MESSAGE_NOTIFICATION));
    EXPECT_FALSE(settings.getBool(GAME_SETTING::MESSAGE_SHOW));
}

}  // namespace
