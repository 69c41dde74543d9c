/*
 * Writes sample text into the chat layout's input box, attaches a dialog to that layout and
 * expects the box to come up empty.
 */
#include "game/modules/in_game/DialogTalk.h"
#include "base/FileUtil.h"
#include "game/custom_controls/rich_text/RichEditBox.h"
#include "support/OfflineGame.h"
#include "ui/layout/UiParser.h"

#include <gmock/gmock.h>

namespace {

TEST(DialogTalkTest, StartsWithAnEmptyInputWhateverTheLayoutWritesInIt)
{
    OfflineGame game;
    std::string layout = FileUtil::readFileIntoString("ui/huds/1280x720/chat.xml").value_or("");
    const std::string_view input = R"(id="m_EditBoxInput" width="608" height="60">)";
    const size_t at = layout.find(input);
    // A file that could not be read gives an empty string and stops here, so the check cannot pass
    // without the sample text in place.
    ASSERT_NE(at, std::string::npos);
    layout.insert(at + input.size(), "<text>Sample words</text>");

    DialogTalk chat;
    ASSERT_TRUE(UiParser::getInstance().attachFromXml(layout, &chat));
    EXPECT_TRUE(
        chat.requireChild<RichEditBox>("m_PanelMessage/m_PanelSend/m_ScrollContainerEdit/m_EditBoxInput")->isEmpty());
}

}  // namespace
