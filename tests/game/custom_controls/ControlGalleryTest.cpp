/*
 * Builds boards of custom controls from layout text, brings them into a state worth looking at and
 * checks that they draw. Each board is a test parameter: a name, the XML of its tiles and a
 * function that plays it. The test takes one picture with the controls hidden and another after
 * the play, then counts the pixels that differ inside each control. What stays visible in both
 * pictures, such as captions and backdrops, therefore counts for nothing. Tiles are found by their
 * place in the list, so the play functions depend on its order.
 */
#include "engine/Graphics.h"
#include "game/custom_controls/BgScrollContainer.h"
#include "game/custom_controls/ClipProgressBarSummary.h"
#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/FlipPicture.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/custom_controls/LabelLoading.h"
#include "game/custom_controls/LoadingPicture.h"
#include "game/custom_controls/PanelNumber.h"
#include "game/custom_controls/PanelPagePoints.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/custom_controls/PictureCoin.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/custom_controls/PictureUnlockFlag.h"
#include "game/custom_controls/ProgressBarExp.h"
#include "game/custom_controls/ProgressHighLightBar.h"
#include "game/custom_controls/TabControl.h"
#include "game/custom_controls/ThemeBgPicture.h"
#include "game/custom_controls/UserImage.h"
#include "game/custom_controls/rich_text/RichEditBox.h"
#include "game/modules/common/PanelCommonTip.h"
#include "support/ControlsTest.h"
#include "ui/layout/LayoutXml.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TabButton.h"

#include <functional>

namespace {

/// A frame of the gallery: a dark tile with a caption, holding the control "m_Control" in its middle.
std::string tile(int column, int row, const std::string& caption, const std::string& control)
{
    // A step is the tile's size plus the gap: 300 + 16 across and 220 + 16 down. Four columns and
    // three rows fill the 1280x720 board: column 3 starts at 964 and ends at 1264, row 2 starts at
    // 486 and ends at 706.
    const std::string x = std::to_string(16 + column * 316);
    const std::string y = std::to_string(14 + row * 236);
    // The control's XML goes in before the caption, so its windows are the tile's first children
    // and can be reached by index. Both texts are pasted in as they are, so a caption must not
    // hold characters that XML reserves.
    return "<Panel x=\"" + x + "\" y=\"" + y + R"(" width="300" height="220" style="ngs_panel_dark">)" + control +
           R"(<Label x="10" y="182" width="280" height="30"><text>)" + caption +
           "</text><font_size>20</font_size><text_color_style>cs_White</text_color_style>"
           "<text_align>center</text_align><word_bold>true</word_bold><no_touch>true</no_touch></Label></Panel>";
}

struct Board {
    std::string name;
    // The index in this list is the tile number that control() takes and that a failure prints.
    // For a tile at a given column and row it is 4 * row + column, as long as the list is in
    // reading order without gaps.
    std::vector<std::string> tiles;
    /// Puts the controls into the state in which they are looked at, and runs them for a moment.
    std::function<void(ControlsTest&, IWindow& board)> play;
};

// GoogleTest finds this by its signature and uses the name both in messages and, through
// PrintToStringParamName, as the suffix of the test's name. Board names must therefore keep to
// letters, digits and underscores.
void PrintTo(const Board& board, std::ostream* out)
{
    *out << board.name;
}

/// Steps and draws, as the game does: some controls lay themselves out only when they are drawn.
void advance(ControlsTest& test, float seconds)
{
    // The frames on the way are drawn for their effect on the controls, not for their pixels, so
    // rasterizing is off until the loop ends. It must be on again afterwards, because the test
    // takes its picture right after the play.
    engine::Graphics::getInstance().setRasterizing(false);
    for (float time = 0; time < seconds; time += UiRig::kFrameTime) {
        test.step();
        test.draw();
    }
    engine::Graphics::getInstance().setRasterizing(true);
}

// The tile must contain an "m_Control" whose class is Control or derives from it, since the result
// of the cast is dereferenced at once. When a tile's implement_class changes, the type named in
// the play function has to follow.
template <class Control>
Control& control(IWindow& board, int tile)
{
    return *dynamic_cast<Control*>(board.getChild(tile)->findChildById("m_Control"));
}

// Three pictures, 36 wide each, for the panel's width of 108: one for each digit of the 105 that
// the board shows.
const std::string kDigits = R"(<Panel id="m_PanelNumber" x="36" y="60" width="108" height="60">
    <Picture id="m_PicNumber0" width="36" height="56"><scale_mode>fitxy</scale_mode></Picture>
    <Picture id="m_PicNumber1" width="36" height="56"><scale_mode>fitxy</scale_mode></Picture>
    <Picture id="m_PicNumber2" width="36" height="56"><scale_mode>fitxy</scale_mode></Picture></Panel>)";

// Sits over the upper right corner of the button that the two tiles using it put at x 50 to 230
// and y 56: the badge covers x 190 to 234 and y 34 to 78. The id is on the badge and not on the
// button, so the button stays in both pictures and the badge alone is measured.
const std::string kBadge =
    R"(<Picture implement_class="PictureCountTip" id="m_Control" x="190" y="34" width="44" height="44">
    <piece_id>lobby_badge</piece_id><scale_mode>fitxy</scale_mode><no_touch>true</no_touch>
    <Label id="m_LblCount" width="44" height="44"><font_size>26</font_size><text_color_style>cs_White</text_color_style>
    <text_align>center</text_align><word_bold>true</word_bold><no_touch>true</no_touch></Label></Picture>)";

// Takes up all twelve places of the grid. kDigits and kBadge have to be defined above it, because
// globals of one source file are initialized in the order of their definition and this one copies
// their text.
const Board kWidgets = {
    "widgets",
    {tile(0, 0, "TouchableButton held",
          R"(<Button implement_class="TouchableButton" id="m_Control" x="50" y="50" width="200" height="80"
              style="ngs_btn_green"><text>Play</text><font_size>32</font_size><word_bold>true</word_bold></Button>)"),
     tile(1, 0, "PanelNumber 105",
          R"(<Panel implement_class="PanelNumber" id="m_Control" x="60" y="0" width="180" height="180">
              <Picture id="m_PicShine" width="180" height="180"><piece_id>notice_level_medal</piece_id>
              <scale_mode>fitxy</scale_mode></Picture>)" +
              kDigits + "</Panel>"),
     tile(2, 0, "PictureCoin popping",
          R"(<Picture implement_class="PictureCoin" id="m_Control" x="110" y="50" width="80" height="80">
              <piece_id>formal_icon_a45</piece_id><scale_mode>fitxy</scale_mode></Picture>)"),
     tile(3, 0, "PictureCountTip 7",
          R"(<Button x="50" y="56" width="180" height="70" style="ngs_btn_blue"><text>Boosts</text>
              <font_size>28</font_size><word_bold>true</word_bold></Button>)" +
              kBadge),
     tile(0, 1, "PictureUnlockFlag",
          R"(<Picture implement_class="PictureUnlockFlag" id="m_Control" x="35" y="57" width="230" height="66">
              <piece_id>lobby_unlock_flag</piece_id><scale_mode>fitxy</scale_mode>
              <Label id="m_LblUnlcok" x="10" width="210" height="52"><font_size>22</font_size>
              <text_color_style>cs_BrownTxt</text_color_style><text_align>center</text_align>
              <word_bold>true</word_bold></Label></Picture>)"),
     tile(1, 1, "PictureMirror",
          R"(<Picture implement_class="PictureMirror" id="m_Control" x="30" y="40" width="240"
              height="120"><piece_id>icon_trophy</piece_id></Picture>)"),
     tile(2, 1, "FlipPicture turning",
          R"(<Picture implement_class="FlipPicture" id="m_Control" x="90" y="30" width="120" height="120">
              <piece_id>icon_trophy</piece_id><scale_mode>fitxy</scale_mode></Picture>)"),
     tile(3, 1, "LoadingPicture waiting",
          R"(<Picture implement_class="LoadingPicture" id="m_Control" x="90" y="30" width="120" height="120"/>)"),
     tile(0, 2, "UserImage",
          R"(<Picture implement_class="UserImage" id="m_Control" x="90" y="30" width="120" height="120"/>)"),
     tile(1, 2, "LabelBMFont",
          R"(<Label implement_class="LabelBMFont" id="m_Control" x="20" y="60" width="260" height="60">
              <text>12,345</text><text_align>center</text_align></Label>)"),
     tile(2, 2, "LabelLoading",
          R"(<Label implement_class="LabelLoading" id="m_Control" x="60" y="54" width="200" height="72">
              <font_size>32</font_size><word_bold>true</word_bold><text_color_style>cs_White</text_color_style>
              </Label>)"),
     tile(3, 2, "PictureCountTip 12",
          R"(<Button x="50" y="56" width="180" height="70" style="ngs_btn_blue"><text>Tasks</text>
              <font_size>28</font_size><word_bold>true</word_bold></Button>)" +
              kBadge)},
    [](ControlsTest& test, IWindow& board) {
        // The button is not let go here, so that the picture shows it held. The test releases it
        // once the pixels are compared.
        test.press(board.getChild(0)->findChildById("m_Control")->getScreenPositionCenter());
        control<PanelNumber>(board, 1).setValue(105);
        control<PanelNumber>(board, 1).runATL(PanelNumber::CONST_DEFINE::NORMAL);
        control<PictureCountTip>(board, 3).setCount(7);
        control<PictureUnlockFlag>(board, 4).setUnlockLevel(12);
        control<LoadingPicture>(board, 7).showLoading();
        control<UserImage>(board, 8).setSystemHeadId(3);
        control<LabelLoading>(board, 10).startAutoLoading();
        control<PictureCountTip>(board, 11).setCount(12);
        // The long wait comes first, for the controls that load or settle. The coin's hint and the
        // flip start after it, so that the picture catches them on the move, 0.15 s in; started
        // earlier, they would have had more than a second to finish.
        advance(test, 1.1f);
        control<PictureCoin>(board, 2).hint();
        control<FlipPicture>(board, 6).flipFront2Back2Front(0.2f);
        advance(test, 0.15f);
    },
};

/// Rows of the long list, and pages of the tabs.
const std::string kRow = R"(<Panel id="m_PanelRow" width="240" height="44" style="ngs_card">
    <Label id="m_LblRow" x="12" width="216" height="44"><font_size>22</font_size><word_bold>true</word_bold>
    <text_color_style>cs_BrownTxt</text_color_style></Label></Panel>)";

// Buttons stand 94 apart, 90 wide with a gap of 4: they start at 10, 104 and 198, and the last
// ends at 288 inside a tile of 300. The number in the id must match that of the page, as the play
// function pairs the two by it.
std::string tabButton(int index, const std::string& text)
{
    return "<TabButton id=\"m_Tab" + std::to_string(index) + "\" x=\"" + std::to_string(10 + 94 * index) +
           R"(" y="10" width="90" height="56"><check_style>ngs_btn_green_small</check_style>
           <uncheck_style>ngs_btn_blue</uncheck_style><check_mask>null</check_mask><uncheck_mask>null</uncheck_mask>
           <text>)" +
           text + "</text><font_size>22</font_size><word_bold>true</word_bold></TabButton>";
}

// All pages lie on the same spot, and showing one at a time is left to the TabControl. They begin
// 10 below the buttons, which end at 66, and end at 172, above the caption at 182.
std::string tabPage(int index, const std::string& text)
{
    return "<Panel id=\"m_Page" + std::to_string(index) +
           R"(" x="10" y="76" width="280" height="96" style="ngs_well"><Label width="280" height="96"><text>)" + text +
           "</text><font_size>24</font_size><text_align>center</text_align><word_bold>true</word_bold>"
           "<text_color_style>cs_BrownTxt</text_color_style></Label></Panel>";
}

// Eleven tiles, with the last place of the grid left empty. The TabControl tile has no
// "m_Control", since the tabs are driven by an object that is not a window, so its pixels are not
// checked. The ClipPanel tile needs no play: its picture reaches 60 beyond the panel on each side,
// which gives the panel something to cut off.
const Board kListsAndBars = {
    "lists_and_bars",
    {tile(0, 0, "DynamicallyScrollContainer",
          R"(<ScrollContainer implement_class="DynamicallyScrollContainer" id="m_Control" x="20" y="10" width="240"
              height="164"/>
              <Panel implement_class="PanelVernier" x="270" y="10" width="10" height="164"
              style="ngs_lobby_slider_track"><no_touch>true</no_touch>
              <Panel id="m_PanelsliderBlock" width="10" height="60" style="ngs_lobby_slider"/></Panel>)"),
     tile(1, 0, "TabControl",
          tabPage(0, "Daily") + tabPage(1, "Weekly") + tabPage(2, "Friends") + tabButton(0, "Day") +
              tabButton(1, "Week") + tabButton(2, "Pals")),
     tile(2, 0, "PanelPagePoints",
          R"(<Panel implement_class="PanelPagePoints" id="m_Control" x="50" y="80" width="200" height="24">
              <Picture width="24" height="24"><piece_id>formal_icon_a23</piece_id></Picture>
              <Picture x="30" width="24" height="24"><piece_id>formal_icon_a22</piece_id></Picture>
              <Picture x="60" width="24" height="24"><piece_id>formal_icon_a23</piece_id></Picture>
              <Picture x="90" width="24" height="24"><piece_id>formal_icon_a23</piece_id></Picture>
              <Picture x="120" width="24" height="24"><piece_id>formal_icon_a23</piece_id></Picture></Panel>)"),
     tile(3, 0, "ClipPanel",
          R"(<Panel implement_class="ClipPanel" id="m_Control" x="60" y="30" width="180" height="120"
              style="ngs_well"><Picture x="-60" y="-60" width="300" height="240"><piece_id>icon_trophy</piece_id>
              <scale_mode>fitxy</scale_mode></Picture></Panel>)"),
     tile(0, 1, "ProgressBarExp gliding",
          R"(<ProgressBarH implement_class="ProgressBarExp" id="m_Control" x="32" y="76" width="236" height="28"
              style="ngs_bar_track"><inner_style>ngs_bar_blue</inner_style></ProgressBarH>)"),
     tile(1, 1, "ClipProgressBarSummary",
          R"(<Panel x="20" y="78" width="260" height="24" style="ngs_bar_track"/>
              <ProgressBarH implement_class="ClipProgressBarSummary" id="m_Control" x="20" y="78" width="260"
              height="24"><inner_style>ngs_bar_green</inner_style></ProgressBarH>)"),
     tile(2, 1, "ProgressHighLightBar",
          R"(<Panel x="20" y="78" width="260" height="24" style="ngs_bar_track"/>
              <Panel implement_class="ProgressHighLightBar" id="m_Control" x="20" y="78" width="260" height="24">
              <Panel width="260" height="24" style="ngs_bar_gold"/>
              <Picture id="m_PicHighLight" width="24" height="24"><piece_id>sparkle</piece_id>
              <scale_mode>stretch</scale_mode></Picture></Panel>)"),
     tile(3, 1, "ProgressBarH nearly empty",
          R"(<ProgressBarH id="m_Control" x="20" y="75" width="260" height="30" style="ngs_bar_track">
              <inner_style>ngs_bar_green</inner_style></ProgressBarH>)"),
     tile(0, 2, "BgScrollContainer opening",
          R"(<ScrollContainer implement_class="BgScrollContainer" id="m_Control" x="30" y="6" width="240"
              height="64" style="ngs_well"/>)"),
     tile(1, 2, "ProgressBarSummary",
          R"(<ProgressBarH implement_class="ProgressBarSummary" id="m_Control" x="20" y="78" width="260"
              height="24" style="ngs_bar_track"><inner_style>ngs_bar_blue</inner_style></ProgressBarH>)"),
     tile(2, 2, "ThemeBgPicture",
          R"(<Picture implement_class="ThemeBgPicture" id="m_Control" x="20" y="20" width="260" height="146">
              <scale_mode>fitxy</scale_mode></Picture>)")},
    [](ControlsTest& test, IWindow& board) {
        auto& list = control<DynamicallyScrollContainer>(board, 0);
        list.setBasePosition({0, 0}, DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
        list.setGapSize({0, 6});
        // The vernier has no id and is found as the tile's second child, right after the list.
        // Anything put between the two in the XML would break the cast.
        list.setVernier(dynamic_cast<PanelVernier*>(board.getChild(0)->getChild(1)));
        // The layout is parsed once and then creates each row, here and in the folded list below.
        const LayoutXml row = LayoutXml::parse(kRow);
        // A row takes 44 + 6 = 50, so a hundred of them come to nearly 5000 in a list 164 high:
        // about three fit at a time, and row 49 is far from where the list starts.
        for (int i = 1; i <= 100; ++i) {
            auto* added = list.addChildToContainer(row.create<Panel>());
            added->requireChild<Label>("m_LblRow")->setText("Row " + std::to_string(i));
        }
        list.showSelectedChild(49);

        // The control is no part of the window tree, so nothing else would keep it until the
        // picture is taken after this function returns. Each play makes a new one, which holds the
        // tabs of its own board.
        static std::unique_ptr<TabControl> tabs;
        tabs = std::make_unique<TabControl>();
        IWindow& tabTile = *board.getChild(1);
        for (int i = 0; i < 3; ++i) {
            tabs->addTab(tabTile.requireChild<TabButton>("m_Tab" + std::to_string(i)),
                         tabTile.findChildById("m_Page" + std::to_string(i)));
        }
        tabs->selectTabByIndex(1);

        control<PanelPagePoints>(board, 2).setTotalPage(5);
        control<PanelPagePoints>(board, 2).setCurrPage(2);

        auto& exp = control<ProgressBarExp>(board, 4);
        // The first value gives the bar a place to start from and the second one to move to. The
        // two summary bars below get their start at 0 in the same way, after their node count.
        exp.setProgress(20, 100);
        exp.setProgress(80, 100);
        auto& summary = control<ClipProgressBarSummary>(board, 5);
        summary.setNodeCount(4);
        summary.setProgress(0, 100);
        summary.setProgress(70, 100);
        control<ProgressHighLightBar>(board, 6).setProgress(0.6f);
        // 2 of 100 on a bar 260 wide leaves just 5.2 of fill, the case where the inner style has
        // hardly any room.
        control<ProgressBarH>(board, 7).setProgress(2, 100);

        auto& folded = control<BgScrollContainer>(board, 8);
        folded.setBasePosition({10, 24}, DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
        folded.setGapSize({0, 6});
        // Two rows and their gap need 44 + 6 + 44 = 94, and with the base at 24 they end at 118,
        // well beyond the folded height of 64. A width of 220 leaves 10 on both sides of the
        // container's 240.
        for (int i = 1; i <= 2; ++i) {
            auto* added = folded.addChildToContainer(row.create<Panel>());
            added->setSize(220, 44);
            added->requireChild<Label>("m_LblRow")->setText("Task " + std::to_string(i));
        }
        auto& steps = control<ProgressBarSummary>(board, 9);
        steps.setNodeCount(5);
        steps.setProgress(0, 100);
        steps.setProgress(100, 100);
        control<ThemeBgPicture>(board, 10).setPieceInfo("loading_bg");
        advance(test, 1.0f);
        // The other controls have had their second by now. The tap opens the folded list, and the
        // picture shows it 0.4 s later.
        test.tap(folded.getScreenPositionCenter());
        advance(test, 0.4f);
    },
};

// In the edit box tiles the id is on the box and not on the panel behind it. That backdrop is in
// both pictures, so the text has to bring the changed pixels by itself. The three boxes share one
// layout and differ in what the play function gives them.
const Board kText = {
    "text",
    {tile(0, 0, "RichLabel",
          R"(<Label implement_class="RichLabel" id="m_Control" x="16" y="10" width="268" height="164">
              <font_size>24</font_size><word_wrap>true</word_wrap><text_color_style>cs_White</text_color_style>
              </Label>)"),
     tile(1, 0, "RichEditBox with a code",
          R"(<Panel x="16" y="60" width="268" height="60" style="ngs_chat_input"/>
              <Label implement_class="RichEditBox" id="m_Control" x="26" y="60" width="248" height="60">
              <font_size>28</font_size><text_color_style>cs_White</text_color_style></Label>)"),
     tile(2, 0, "RichEditBox odd text",
          R"(<Panel x="16" y="60" width="268" height="60" style="ngs_chat_input"/>
              <Label implement_class="RichEditBox" id="m_Control" x="26" y="60" width="248" height="60">
              <font_size>28</font_size><text_color_style>cs_White</text_color_style></Label>)"),
     tile(3, 0, "RichEditBox hint",
          R"(<Panel x="16" y="60" width="268" height="60" style="ngs_chat_input"/>
              <Label implement_class="RichEditBox" id="m_Control" x="26" y="60" width="248" height="60">
              <font_size>28</font_size><text_color_style>cs_White</text_color_style></Label>)"),
     tile(0, 1, "RichLabel long line",
          R"(<Label implement_class="RichLabel" id="m_Control" x="16" y="40" width="268" height="100">
              <font_size>22</font_size><word_wrap>true</word_wrap><text_color_style>cs_White</text_color_style>
              <text_align>center</text_align></Label>)")},
    [](ControlsTest& test, IWindow& board) {
        // Markup with an E element at its root: coloured runs, an inline image and a link with its
        // own size. The blanks around the words are written as the character reference &#32;. The
        // label of tile 4 gets plain text through the same method.
        control<RichLabel>(board, 0).setText(
            "<E><font color=\"cs_gold\">Lucky</font><font>&#32;won&#32;</font><font color=\"cs_lime\">5,000</font>"
            "<font>&#32;coins&#32;</font><image mcid=\"emotions/cool.xml\"/><link size=\"24\" color=\"cs_sky\">"
            "See more</link></E>");
        control<RichEditBox>(board, 1).setInputText("Hi {cool}!");
        // Typed text that would be markup if taken literally, a character of four UTF-8 bytes and
        // a code in braces, all in one line.
        control<RichEditBox>(board, 2).setInputText("a < b & \xF0\x9F\x8E\x89 {hug}");
        control<RichEditBox>(board, 3).setInputTips("Say something");
        control<RichLabel>(board, 4).setText("Daub the numbers that are called, and shout when a line is full.");
        advance(test, 0.5f);
    },
};

// There are no tiles, so the pixel loop has nothing to compare. The board passes if showing the
// dialog and the tip raises no failure, and its picture is there for someone to look at.
const Board kDialogs = {
    "dialogs",
    {},
    [](ControlsTest& test, IWindow&) {
        // Static, so that the dialog is still there when the test draws after this function has
        // returned. It is built at the first play, not at program start, when there would be no
        // fixture yet.
        static DialogBase dialog{"ui/huds/1280x720/MsgBoxGameCenter.xml"};
        dialog.show();
        advance(test, 0.1f);
        PanelCommonTip::initialize();
        test.tap({1000, 600});
        PanelCommonTip::getInstance().setTip("Fill a line to win coins, and the whole card for a bingo.");
        PanelCommonTip::getInstance().show();
    },
};

/// With LOTTAROO_SCREENSHOTS set, each board leaves its picture in build/screenshots.
class ControlGalleryTest : public ControlsTest, public testing::WithParamInterface<Board> {};

TEST_P(ControlGalleryTest, EveryControlDraws)
{
    // A low mark: it tells a control that drew something from one that drew nothing, and does not
    // judge how it looks.
    constexpr int kFewestPixels = 40;
    auto* board = load<Panel>(R"(<Panel width="1280" height="720" style="cs_violet"/>)");
    // Added in list order, so that getChild(n) of the board is tile n.
    for (const std::string& xml : GetParam().tiles)
        board->addChild(LayoutXml::parse(xml).create<Panel>());
    std::vector<IWindow*> controls;
    for (IWindow* tile : board->getChildren()) {
        // A tile without the id still gets its null entry. This keeps the positions in the vector
        // equal to the tile numbers.
        controls.push_back(tile->findChildById("m_Control"));
        if (controls.back())
            controls.back()->setVisible(false);
    }
    // Taken before the play, while the controls are hidden, as the background to compare with.
    draw();
    const engine::Image empty = screenshot();
    for (IWindow* control : controls) {
        // The controls must be visible again before the play, which presses and taps some of them.
        if (control)
            control->setVisible(true);
    }

    GetParam().play(*this, *board);
    draw();
    const engine::Image shown = screenshot();
    if (std::getenv("LOTTAROO_SCREENSHOTS"))
        EXPECT_TRUE(saveScreenshot(shown, "controls-" + GetParam().name));
    for (size_t tile = 0; tile < controls.size(); ++tile) {
        const IWindow* control = controls[tile];
        if (!control)
            continue;
        // Position and size are read after the play, so a control that has grown meanwhile, as the
        // opening list does, is measured as it is in the picture. What it paints outside its own
        // box is not counted.
        const Point corner = control->getScreenPosition();
        int changed = 0;
        for (int y = int(corner.y); y < int(corner.y + control->getSize().height); ++y) {
            // Each differing pixel adds one. The held button, 200 by 80, has 16000 pixels to look
            // at.
            for (int x = int(corner.x); x < int(corner.x + control->getSize().width); ++x)
                changed += empty.at(x, y) != shown.at(x, y);
        }
        EXPECT_GT(changed, kFewestPixels) << "tile " << tile;
    }
    // Ends the press that the widgets board began, at a point away from its button. It comes after
    // the comparison, as the button has to be held in the picture.
    release({1000, 600});
    // Runs for each board, although the dialogs board alone initializes the tip, so terminate()
    // has to accept a tip that was never set up.
    PanelCommonTip::terminate();
}

INSTANTIATE_TEST_SUITE_P(, ControlGalleryTest, testing::Values(kWidgets, kListsAndBars, kText, kDialogs),
                         testing::PrintToStringParamName());

}  // namespace
