#include "base/StringUtil.h"
#include "game/custom_controls/rich_text/CharElement.h"
#include "game/custom_controls/rich_text/RichEditBox.h"
#include "game/effects/MovieClipParticle.h"
#include "support/ControlsTest.h"

namespace {

/// The characters that the label shows, with '#' for a picture and '|' where a new line begins.
std::string shown(RichLabel& label)
{
    std::u32string text;
    float right = 0;
    for (const auto& element : label.getElements()) {
        if (element->getPosition().x < right)
            text += U'|';
        right = element->getPosition().x + element->getSize().width;
        const auto* character = dynamic_cast<const CharElement*>(element.get());
        if (!element->isLineBreak())
            text += character ? character->getCode() : U'#';
    }
    return StringUtil::utf32to8(text);
}

struct RichTextTest : ControlsTest {
    RichLabel* label = load<RichLabel>(R"(<RichLabel width="100" height="200">
        <font_size>20</font_size><word_wrap>true</word_wrap></RichLabel>)");
    RichEditBox* box = load<RichEditBox>(R"(<RichEditBox y="300" width="400" height="50">
        <font_size>24</font_size><max_chars>12</max_chars></RichEditBox>)");
};

TEST_F(RichTextTest, ShowsMarkupAndAnyOtherTextAsItIs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a < b & c", "a < b & c"},
        {"<E><font color=cs_gold>a</font><b>x</b><font/><link>c</link></E>", "ac"},
        {"<E><font>a&#10;b</font></E>", "a|b"},
        {"<E><image/><image/><image/></E>", "##|#"},
        {"<E><font>\xF0\x9F\x8E\x89\xE2</font></E>", "\xF0\x9F\x8E\x89\xEF\xBF\xBD"},
        {"", ""},
    };
    for (const auto& [markup, expected] : cases) {
        label->setText(markup);
        EXPECT_EQ(shown(*label), expected);
        draw();
    }
}

TEST_F(RichTextTest, WrapsBeforeTheFirstCharacterThatWouldPassTheEnd)
{
    for (const char* text : {"Good luck and have fun, all of you!", "Supercalifragilistic"}) {
        label->setText(text);
        int lines = 1;
        float right = 0;
        for (const auto& element : label->getElements()) {
            const float width = element->getSize().width;
            if (element->getPosition().x < right) {
                ++lines;
                EXPECT_GT(right + width, 100) << text << " breaks early at line " << lines;
            }
            right = element->getPosition().x + width;
            EXPECT_LE(right, 100) << text;
        }
        EXPECT_GT(lines, 1) << text;
    }
}

TEST_F(RichTextTest, EndlessNestingIsNoMarkup)
{
    std::string nested;
    for (int depth = 0; depth < 100'000; ++depth)
        nested += "<a>";
    EXPECT_FALSE(RichMarkup::isWellFormed(nested));
}

TEST_F(RichTextTest, OnlyLinksKeepTheirSizeAndCanBeClicked)
{
    label->setText(R"(<E><font size="50">a</font><linkcard id="7" size="50">go</linkcard></E>)");
    const auto& elements = label->getElements();
    EXPECT_EQ(elements[0]->getSize().height, 20);
    EXPECT_EQ(label->getTextSize().height, 50);
    EXPECT_EQ(elements[1]->getPosition().y, 75);

    std::string clicks;
    label->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, [&](const RichLabelEvent& event) {
        const LinkElement::Link& link = dynamic_cast<const LinkElement&>(event.element).getLink();
        clicks += link.tagName + link.id + link.text;
    });
    for (const size_t index : {0, 2})
        tap(elements[index]->getPosition() + halfOf(elements[index]->getSize()));
    EXPECT_EQ(clicks, "linkcard7go");
}

TEST_F(RichTextTest, PlaysOnlyEmoticonsAndFreesThem)
{
    const int clipsBefore = MovieClipParticle::m_TotalInst;
    label->setText(R"(<E><image mcid="emotions/cool.xml"/><image mcid="movie_clips/jiazai.xml"/></E>)");
    draw();
    label->setSize(200, 200);
    runFor(0.1f);
    EXPECT_EQ(MovieClipParticle::m_TotalInst, clipsBefore + 1);
    label->removeFromParent();
    runFor(0.1f);
    EXPECT_EQ(MovieClipParticle::m_TotalInst, clipsBefore);
}

TEST_F(RichTextTest, TheEditBoxReadsCodesInBracesUpToItsLimit)
{
    const struct {
        const char *entered, *shown, *readBack;
    } cases[] = {
        {"Hi {cool}!", "Hi #!", "Hi {cool}!"},
        {"{nosuch}", "#", "{}"},
        {"a{b", "ab", "ab"},
        {"{{cool}x}", "{#x}", "{{cool}x}"},
        {"<font>&amp;", "<font>&amp;", "<font>&amp;"},
        {"abcdefghijklm{cool}", "abcdefghijkl", "abcdefghijkl"},
        // Entered text counts UTF-16 code units, and a character that does not fit whole is left out.
        {"abcdefghi{cool}\xF0\x9F\x8E\x89z", "abcdefghi#\xF0\x9F\x8E\x89", "abcdefghi{cool}\xF0\x9F\x8E\x89"},
        {"abcdefghij{cool}\xF0\x9F\x8E\x89z", "abcdefghij#", "abcdefghij{cool}"},
    };
    box->setInputTips("Type here");
    for (const auto& each : cases) {
        tap(box);
        host.submitInput(each.entered);
        EXPECT_EQ(shown(*box), each.shown);
        EXPECT_EQ(box->getInputText(), each.readBack);
    }
}

TEST_F(RichTextTest, WhatIsTypedAfterEnteredTextIsARunOfItsOwn)
{
    tap(box);
    host.submitInput("ab");
    ui.systemChar("c");
    box->onImage("null", "emotions/cool.xml");
    ui.systemChar("d");
    EXPECT_EQ(box->getText(),
              "<Elements><font>ab</font><font>c</font><image id=null mcid=\"emotions/cool.xml\"></image>"
              "<font>d</font></Elements>\n");
    for (int i = 0; i < 3; ++i)
        ui.systemChar("\b");
    ui.systemChar("x");
    EXPECT_EQ(box->getText(), "<Elements><font>ab</font><font>x</font></Elements>\n");
    EXPECT_EQ(box->getInputText(), "abx");
}

TEST_F(RichTextTest, BackspaceTakesAWholeCharacterOrEmoticon)
{
    box->setText("a\xC3\xA9");
    box->onImage("null", "emotions/cool.xml");
    EXPECT_EQ(box->getText(),
              "<Elements><font>a\xC3\xA9</font><image id=null mcid=\"emotions/cool.xml\"></image></Elements>\n");
    for (const char* expected : {"a\xC3\xA9", "a", "", ""}) {
        ui.systemChar("\b");
        EXPECT_EQ(box->getInputText(), expected);
    }
    EXPECT_TRUE(box->isEmpty());
}

}  // namespace
