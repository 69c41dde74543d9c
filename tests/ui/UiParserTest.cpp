/*
 * Loads layouts from XML text and checks the windows they become, the copies made of them and what
 * is reported as missing. Names that cannot be resolved are gathered by the fixture, and
 * takeMissingContent() hands them over in the order in which they were met.
 */
#include "ui/layout/UiParser.h"

#include "base/Localization.h"
#include "support/MsgCatalogue.h"
#include "support/UiTest.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

using testing::ElementsAre;

namespace {

using Layouts = UiTest;

struct Row : Button {
    // Runs once the children from the layout exist. A clone needs its own call: the pointer must
    // lead to the clone's label and not to that of the prototype.
    bool postAttachedFromXml() override
    {
        m_LblName = requireChild<Label>("m_LblName");
        return true;
    }

    Label* m_LblName = nullptr;
};

TEST_F(Layouts, AttributesAndPropertiesReachTheWindow)
{
    ASSERT_TRUE(Localization::getInstance().parseMsgCatalog(msgCatalogue({{"One\nTwo", "Eins\nZwei"}})));
    // The text holds a carriage return where the catalogue key has a newline, so the return must
    // be turned into one before the lookup. "True" with a capital counts as true.
    auto* label = load<Label>(R"(
        <Label id="l" x="1.5" y="-2" width="30" height="40" style="cs_gray">
          <text>One&#13;Two</text><font_size>22.5</font_size><text_align>right</text_align><word_wrap>true</word_wrap>
          <underline>true</underline><word_bold>false</word_bold><visible>True</visible>
        </Label>)");
    EXPECT_EQ(makeRect(label->getPosition(), label->getSize()), (Rect{1.5f, -2, 30, 40}));
    EXPECT_EQ(label->getText(), "Eins\nZwei");
    EXPECT_EQ(label->getFontSize(), 22.5f);
    EXPECT_EQ(label->getLabelState() & ~Label::LABEL_STATE_INVALIDATE, 17u + 4 + 64 + 1024);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getNumChildren(), 0);
}

TEST_F(Layouts, ACloneIsBuiltFromTheLayoutAndOutlivesIt)
{
    ASSERT_TRUE(UiParser::getInstance().addParser<Row>("Row"));
    EXPECT_FALSE(UiParser::getInstance().addParser<Panel>("Row"));
    IWindow* list = load(R"(<Panel><Panel implement_class="Row" id="row"><text>Go</text>
                              <Label id="m_LblName"><text>Ann</text></Label></Panel></Panel>)");
    Row* prototype = list->requireChild<Row>("row");
    prototype->m_LblName->setText("changed");

    // The clone shows "Ann" and not "changed" because it is built from the layout again. It can
    // itself be cloned after the list has left the screen, whereas a Panel made in code has no
    // layout to build from.
    const std::unique_ptr<Row> clone = cloneWindow(*prototype);
    list->removeFromParent();
    const std::unique_ptr<Row> grandchild = cloneWindow(*clone);
    ASSERT_TRUE(grandchild);
    EXPECT_EQ(grandchild->getText(), "Go");
    EXPECT_EQ(grandchild->m_LblName->getText(), "Ann");
    EXPECT_EQ(cloneWindow(Panel()), nullptr);
}

TEST_F(Layouts, BadLayoutsAreRefused)
{
    const UiParser& parser = UiParser::getInstance();
    Panel panel;
    // Label and TabBar are known classes, but the target is a Panel, so they are refused without a
    // report.
    for (const char* xml : {"", "text", "<Panel>", "<!-- nothing -->", "<Nobody/>", "<Label/>", "<TabBar/>"})
        EXPECT_FALSE(parser.attachFromXml(xml, &panel)) << xml;
    EXPECT_FALSE(parser.attachFromXml("<Panel/>", nullptr));
    EXPECT_EQ(parser.loadFromFile("ui/none.xml", panel), nullptr);
    EXPECT_THAT(takeMissingContent(), ElementsAre("window class Nobody", "layout ui/none.xml"));
}

TEST_F(Layouts, EmptyPropertiesAndUnknownNamesAreSurvived)
{
    IWindow* root = load(R"(
        <Panel style="no_style"><Nobody><Label/></Nobody>
          <Label><text/><font_size/><text_align/><text_color_style/></Label>
          <Picture><piece_id>no_piece</piece_id><scale_mode/></Picture>
          <TabBar><page_num/><text/><bind_panel/><check_style/></TabBar>
        </Panel>)");
    // The empty values have to survive drawing as well as loading. The unknown window is left out
    // together with the label inside it, which leaves three children.
    draw();
    EXPECT_EQ(root->getNumChildren(), 3);
    EXPECT_THAT(takeMissingContent(), ElementsAre("style no_style", "window class Nobody", "piece no_piece"));
}

}  // namespace
