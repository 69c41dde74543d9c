/*
 * Checks that a control drawn from what the renderer kept of earlier frames looks, pixel for
 * pixel, as it does when drawn afresh. The main test walks a table of layouts, each with named
 * changes that run in order on one loaded control, so that a change starts from what the last one
 * left. Small helpers turn typed lambdas into such changes, and the fixture draws and compares
 * around each of them and holds the pieces, photo and tabs they share. Two further tests count
 * windows drawn afresh and draw calls for labels in a bitmap font.
 */
#include "engine/Graphics.h"
#include "engine/TextureCache.h"
#include "game/custom_controls/ClipPanel.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/FlipPicture.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/custom_controls/LoadingPicture.h"
#include "game/custom_controls/PanelPagePoints.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/custom_controls/PictureCoin.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/custom_controls/ProgressBarExp.h"
#include "game/custom_controls/ProgressBarSummary.h"
#include "game/custom_controls/ProgressHighLightBar.h"
#include "game/custom_controls/TabControl.h"
#include "game/custom_controls/ThemeBgPicture.h"
#include "game/custom_controls/UserImage.h"
#include "game/custom_controls/rich_text/RichLabel.h"
#include "game/modules/in_game/PictureAwardBall.h"
#include "game/modules/lobby/head_image/HeadPieceInfo.h"
#include "support/ControlsTest.h"
#include "support/Paths.h"
#include "ui/layout/UiParser.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/ImageInfo.h"
#include "ui/resources/PieceInfo.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/ProgressBarH.h"
#include "ui/widgets/ScrollContainer.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/ToggleButton.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace {

/// A piece whose texture comes later, as a downloaded photo's does, without any window being told.
struct LatePiece : PieceInfo {
    // Takes over the description of a piece that must already be registered, as the result of the
    // lookup is dereferenced unchecked. Only the texture is held back.
    LatePiece() : PieceInfo("late") { copyFrom(*UiResMgr::getInstance().findPieceInfo("icon_key")); }
    // Nothing is sent out when the answer changes from null to a texture, so a control that kept
    // how it looked while waiting can only find out by asking again.
    engine::Texture* getTexture() override { return arrived ? PieceInfo::getTexture() : nullptr; }
    // Moments set this in the middle of a row, and the main test clears it before each layout, as
    // one piece serves several rows.
    bool arrived = false;
};

// Joins the steps of a comparison with the sources of late images: a piece that comes silently, a
// photo that reports its coming and going, and image files loaded in the background. Moments get
// this fixture as their second argument and drive those sources through it.
struct KeptControls : ControlsTest {
    /// Lets the control keep what it draws, changes it, and compares the next frame, drawn from what was kept, with the
    /// same frame drawn afresh; then again once what the change drew is kept in its turn.
    void expectAsDrawnAfresh(const std::function<void()>& change)
    {
        // Nothing is compared here. These frames let the control stand still long enough to be
        // kept, so that the change meets a kept drawing and not one that would be made afresh
        // anyway.
        for (int frame = 0; frame < 3; ++frame)
            draw();
        change();
        // The first frame after the change is where a stale drawing would show, so it is compared
        // before any other frame is drawn.
        draw();
        expectKeptAsAfresh("in the frame of the change");
        // The new look has now been kept as well, and a fault in what was stored, rather than in
        // noticing the change, would only show from here on.
        for (int frame = 0; frame < 3; ++frame)
            draw();
        expectKeptAsAfresh("once it is kept");
    }
    /// Compares the last frame drawn with the same frame drawn afresh.
    void expectKeptAsAfresh(const char* moment)
    {
        // The picture has to be taken before the next draw, which replaces the frame.
        const engine::Image kept = screenshot();
        // Keeping is switched off for one frame only, which gives the reference. Both frames must
        // show the same state, so this works only where drawing changes nothing by itself;
        // controls whose look still moves while they are drawn need a further frame first, as
        // onTab gives them.
        UiRenderer::getInstance().setKeeping(false);
        draw();
        // Switched on again before the comparison, so that the frames that follow are kept
        // whatever the result is.
        UiRenderer::getInstance().setKeeping(true);
        // The moment joins the layout and the name of the change, which the main test puts in the
        // failure's trace.
        EXPECT_TRUE(screenshot() == kept) << moment;
    }

    /// A downloaded photo, which tells the pictures that show it when it comes and goes.
    void startPhoto(Picture& picture)
    {
        // An earlier photo is destroyed first. The picture is then given the address of the object
        // inside the optional, so the photo has to be built there before it is handed on.
        photo.emplace("photo");
        // Loading starts before the picture gets the piece, so that the picture meets it in its
        // waiting state.
        photo->startLoading();
        picture.setPieceInfo(&*photo);
    }
    void photoCame(bool found = true)
    {
        // An empty path stands for a download that failed. startPhoto must have run before, as the
        // optional is dereferenced unchecked; the same photo may finish more than once, first
        // failing and then succeeding, as the row of the plain picture has it.
        photo->finishLoading(found ? (contentDirectory() / "cdn/photos/portrait.png").string() : "");
    }

    /// A piece whose image loads in the background, as a backdrop's does, from a file that the test can take away.
    void startArt(Picture& picture)
    {
        // The file has to exist before a load can be asked for. It is plain green while the other
        // art is plain blue, so that one shown in place of the other changes the pixels.
        giveArt();
        // Image and piece go by the same id, and the piece covers the whole image of 8 by 8.
        // Registering comes before the next two steps, as both look the id up.
        EXPECT_TRUE(UiResMgr::getInstance().parseImagePieceFromXml(host.dataDirectory().string(), R"(<List><ImageList>
            <Image id="late_art" file_name="late.png" width="8" height="8"/></ImageList><PieceList>
            <Piece id="late_art" image_id="late_art" x="0" y="0" width="8" height="8"/></PieceList></List>)"));
        // Set before the picture gets the piece, so that its first request for the texture already
        // goes to the background and the picture is seen waiting.
        loadArtInBackground();
        picture.setPieceInfo("late_art");
    }
    /// Another such piece, of a file that stays.
    void startOtherArt(Picture& picture)
    {
        // Blue, to be told from the green of the first art. No helper takes this file away again,
        // so its load is expected to succeed.
        EXPECT_TRUE(savePng(filledImage(8, 8, {0, 0, 255, 255}), host.dataDirectory() / "later.png"));
        EXPECT_TRUE(UiResMgr::getInstance().parseImagePieceFromXml(host.dataDirectory().string(), R"(<List><ImageList>
            <Image id="later_art" file_name="later.png" width="8" height="8"/></ImageList><PieceList>
            <Piece id="later_art" image_id="later_art" x="0" y="0" width="8" height="8"/></PieceList></List>)"));
        // The lookup is dereferenced unchecked, so it relies on the list above having been read.
        UiResMgr::getInstance().findImageInfo("later_art")->setLoadingType(ImageInfo::LOADING_TYPE::ASYNCHRONOUS);
        picture.setPieceInfo("later_art");
    }
    // The single place that names the file, so that giving and taking it always mean the same one.
    // It has to agree with the file name in the list that startArt registers.
    [[nodiscard]] std::filesystem::path artFile() const { return host.dataDirectory() / "late.png"; }
    void giveArt() { EXPECT_TRUE(savePng(filledImage(8, 8, {0, 255, 0, 255}), artFile())); }
    // Removing a file that is already gone is no error and leaves things as they are.
    void takeArt() { std::filesystem::remove(artFile()); }
    // Looked up on each call and dereferenced unchecked: startArt must have registered the image
    // before this or anything built on it is used.
    static ImageInfo& art() { return *UiResMgr::getInstance().findImageInfo("late_art"); }
    // Used for the first load and again by freeArt after its reset, so that a later load also goes
    // to the background.
    static void loadArtInBackground() { art().setLoadingType(ImageInfo::LOADING_TYPE::ASYNCHRONOUS); }
    /// Freed, as images that no frame draws are, and to be loaded in the background again.
    static void freeArt() { art().reset(), loadArtInBackground(); }
    // Fixes the point at which a background load is over, so that a moment does not depend on how
    // fast the loader is. It is static, like freeArt, because the lambdas given to onPanel get no
    // fixture to call it on.
    static void loadsEnd() { engine::TextureCache::getInstance().finishLoading(); }

    // Controls are handed the address of this piece, so a control that shows it must be gone
    // before the fixture's members are destroyed.
    LatePiece late;
    // Optional, so that a moment can destroy the photo while a picture still shows it, which is
    // the case where the photo goes.
    std::optional<HeadPieceInfo> photo;
    // Filled only by the row with the scrolling strip, which builds it together with its tabs, and
    // emptied before each layout.
    std::optional<TabControl> tabs;
};

// Adds equal pictures of 80 by 80. Four of them are 320 wide together, more than the 200 of the
// lists that use them, so there is something to scroll; a single one fits.
void addKeys(DynamicallyScrollContainer& list, int count)
{
    for (int key = 0; key < count; ++key) {
        auto picture = std::make_unique<Picture>();
        picture->setSize(80, 80);
        picture->setPieceInfo("icon_key");
        // The list takes over the ownership, so the row must not be used through this pointer
        // afterwards. Size and piece are set first, while it is still at hand.
        list.addChildToContainer(std::move(picture));
    }
}

// Adds rows that show numbers in a bitmap font. Four of them are 360 wide, so a list 200 wide
// shows only some of them at once.
void addAmounts(DynamicallyScrollContainer& list, int count)
{
    for (int row = 0; row < count; ++row) {
        auto label = std::make_unique<LabelBMFont>();
        label->setSize(90, 40);
        // Each row gets a number of its own, 1000, 2000, 3000 and so on, so that a row drawn from
        // what another one kept shows up as a difference.
        label->setInt(1000 * (row + 1));
        list.addChildToContainer(std::move(label));
    }
}

// One step in the life of a control. The function gets the window at the top of the layout, which
// is the control itself or the panel around it; the helpers below find the right control in it and
// give the lambda its real type.
struct Moment {
    const char* name;
    // The type of the control is hidden behind IWindow, so that one table can hold the steps of
    // all kinds of controls.
    std::function<void(IWindow&, KeptControls&)> change;
};

// For a control that is itself the top of its layout.
template <class Control>
Moment on(const char* name, std::function<void(Control&, KeptControls&)> change)
{
    // The function is captured by value, as the moment outlives this call. The cast to a reference
    // throws if the layout holds another type, so a wrong row fails instead of passing without
    // having changed anything.
    return {name, [change](IWindow& window, KeptControls& test) { change(dynamic_cast<Control&>(window), test); }};
}

/// A control that stands first in a panel of its own.
template <class Control>
Moment inPanel(const char* name, std::function<void(Control&, KeptControls&)> change)
{
    // The child is looked up when the moment runs, not when the table is built, as no layout is
    // loaded by then. The panel must have a first child, since the pointer is dereferenced
    // unchecked.
    return {name,
            [change](IWindow& panel, KeptControls& test) { change(dynamic_cast<Control&>(*panel.getChild(0)), test); }};
}

/// The panel that holds the control.
Moment onPanel(const char* name, std::function<void(IWindow&)> change)
{
    // For changes that reach a control only through its parent, such as a move, a fade or a clip.
    // The control itself is not touched, so its kept drawing has to be found stale in some other
    // way than by its own setters.
    return {name, [change](IWindow& panel, KeptControls&) { change(panel); }};
}

/// As the game's tabs are: no mask, as a tab would otherwise be covered by its button's look.
constexpr auto kTab = R"(<TabButton width="192" height="88"><check_style>ngs_tab_on</check_style>
    <uncheck_style>ngs_tab_off</uncheck_style><check_mask>null</check_mask><uncheck_mask>null</uncheck_mask>
    <font_size>24</font_size></TabButton>)";

/// A tab lays the look of its last frame under the new one: what it draws changes while the frame of a change is
/// drawn, and the frame after it is compared.
Moment onTab(const char* name, std::function<void(TabButton&, KeptControls&)> change)
{
    // With this extra draw, the frame that expectAsDrawnAfresh compares is the second one after
    // the change. By then the look laid underneath and the one on top come from the same state,
    // and drawing it again gives the same picture.
    return on<TabButton>(name, [change](auto& tab, auto& test) { change(tab, test), test.draw(); });
}

/// The same for what holds tabs: the last child of a panel, whose other children are the tabs' pages.
template <class Holder>
Moment onTabsIn(const char* name, std::function<void(Holder&, KeptControls&)> change)
{
    return {name, [change](IWindow& panel, KeptControls& test) {
                // Counted from the end, so that a layout may have any number of pages in front.
                // With three pages and a bar there are four children and the bar is number 3; with
                // four pages the strip is number 4.
                change(dynamic_cast<Holder&>(*panel.getChild(panel.getNumChildren() - 1)), test);
                test.draw();
            }};
}

// A moment in which only time passes. It catches an animation on its way or at its end, and the
// look it has then is compared like any other.
Moment after(const char* name, float seconds)
{
    return {name, [seconds](IWindow&, KeptControls& test) { test.runFor(seconds); }};
}

/// A picture, first in a panel that stands for its page, whose image loads in the background, and what becomes of it.
std::vector<Moment> waitingForArt(std::vector<Moment> moments)
{
    // These steps form one chain, and each relies on the state of the image that the last one
    // left: waiting, there, freed with its file gone, failed, there again, freed, and come while
    // hidden. Leaving one out or moving it changes what the later ones check. The first child has
    // to be a Picture or derived from it.
    const std::vector<Moment> art = {
        inPanel<Picture>("an image loading in the background",
                         [](auto& picture, auto& test) { test.startArt(picture); }),
        onPanel("it comes", [](auto&) { KeptControls::loadsEnd(); }),
        {"it goes, to load again from a file that is gone",
         [](IWindow&, KeptControls& test) { test.takeArt(), KeptControls::freeArt(); }},
        {"the load fails",
         [](IWindow&, KeptControls& test) {
             // Ends the load that the frames drawn since the image was freed have asked for. The
             // file is gone by then, so it has to fail.
             KeptControls::loadsEnd();
             // The failure must have been reported. Without this check, a load that never took
             // place would pass as well, as both drawings would go on showing the waiting state.
             EXPECT_FALSE(test.takeMissingContent().empty());
         }},
        // A picture drawn afresh would ask for it again in every frame.
        {"it comes after all",
         [](IWindow&, KeptControls& test) {
             // The file comes back first, as otherwise both rounds below would fail again.
             test.giveArt();
             // The first round may end a load that was asked for while the file was still gone.
             // The draw after it gives the picture a chance to ask again, and the second round
             // ends that load.
             for (int load = 0; load < 2; ++load)
                 KeptControls::loadsEnd(), test.draw();
             // Takes the reports that loads begun without the file may have left. Their number
             // does not matter here, so the result is dropped.
             test.takeMissingContent();
             // Makes sure that the image is really there. If it were not, both drawings would lack
             // it and the comparison would still pass.
             EXPECT_TRUE(KeptControls::art().getTexture());
         }},
        onPanel("it goes", [](auto&) { KeptControls::freeArt(); }),
        {"it comes while its page is left, which is entered again",
         [](IWindow& panel, KeptControls& test) {
             // The page is hidden and a frame drawn before the load ends, so that the image comes
             // in while its picture is not being drawn. When the page is shown again, the picture
             // must not come from what was kept while it was waiting.
             panel.setVisible(false);
             test.draw();
             KeptControls::loadsEnd();
             test.draw();
             panel.setVisible(true);
         }},
    };
    // The steps of the caller come first and set the stage, for example with a backdrop that is
    // already shown. An empty list is fine, and then the chain starts on a picture without a
    // piece.
    moments.insert(moments.end(), art.begin(), art.end());
    return moments;
}

// Plays each row on a single control that lives through all its moments. What a moment sets stays
// until a later one sets it back: in the edit box's row a typed R and o are taken back one at a
// time, so two backspaces bring the hint out again. A new moment put in the middle therefore
// alters the start of those behind it.
TEST_F(KeptControls, EachControlDrawsFromWhatItKeptAsAfreshThroughItsChanges)
{
    // A short name for one instance of the helper, used for the moments of the row with the
    // scrolling strip.
    const auto inStrip = onTabsIn<ScrollContainer>;
    // The top element of a layout has to fit the helpers its moments use: the control itself for
    // on and onTab, a panel with the control first for inPanel, and a panel with it last for
    // onTabsIn. A mismatch only shows when the row runs, as an exception from the cast.
    const struct {
        // Also printed when a comparison fails, to tell which row it was.
        const char* layout;
        std::vector<Moment> moments;
    } controls[] = {
        {R"(<PictureCountTip width="60" height="60"><piece_id>icon_key</piece_id>
            <Label id="m_LblCount" width="60" height="60"><font_size>30</font_size></Label></PictureCountTip>)",
         {on<PictureCountTip>("a count", [](auto& tip, auto&) { tip.setCount(3); }),
          on<PictureCountTip>("above ten", [](auto& tip, auto&) { tip.setCount(12); }),
          on<PictureCountTip>("none", [](auto& tip, auto&) { tip.setCount(0); })}},
        {R"(<PictureCoin x="40" y="40" width="80" height="80"><piece_id>icon_key</piece_id></PictureCoin>)",
         {on<PictureCoin>("it pops", [](auto& coin, auto& test) { coin.hint(), test.step(); }),
          after("it shrinks", 0.1f), after("further", 0.2f), after("at rest", 0.5f)}},
        {R"(<ProgressBarExp width="200" height="24"/>)",
         {on<ProgressBarExp>("the first value", [](auto& bar, auto&) { bar.setProgress(30, 100); }),
          on<ProgressBarExp>("it glides", [](auto& bar, auto& test) { bar.setProgress(50, 100), test.runFor(0.1f); }),
          after("and arrives", 0.5f),
          on<ProgressBarExp>("a new level", [](auto& bar, auto& test) { bar.setProgress(12, 120), test.runFor(0.5f); }),
          after("it fills up and empties", 1), after("it is nearly empty", 0.5f), after("it fills again", 0.5f),
          on<ProgressBarExp>("a jump", [](auto& bar, auto&) { bar.setSpecificProgress(90, 100); })}},
        {R"(<ProgressBarSummary width="200" height="24"/>)",
         {on<ProgressBarSummary>("the first value", [](auto& bar, auto&) { bar.setProgress(30, 100); }),
          after("it glides to it", 0.1f), after("and arrives", 1),
          on<ProgressBarSummary>("a new level",
                                 [](auto& bar, auto& test) { bar.setProgress(12, 120), test.runFor(0.2f); }),
          after("it fills up and starts again", 1),
          on<ProgressBarSummary>("a jump", [](auto& bar, auto&) { bar.setSpecificProgress(90, 100); })}},
        {R"(<FlipPicture width="80" height="80"><piece_id>icon_key</piece_id></FlipPicture>)",
         {on<FlipPicture>("the back",
                          [](auto& flip, auto& test) { flip.flipFront2Back2Front(0.1f), test.runFor(0.15f); }),
          after("the front again", 0.5f)}},
        {R"(<LoadingPicture width="100" height="100"/>)",
         {on<LoadingPicture>("a piece still to come",
                             [](auto& picture, auto& test) { picture.setPieceInfo(&test.late), test.runFor(0.2f); }),
          on<LoadingPicture>("it comes", [](auto&, auto& test) { test.late.arrived = true; })}},
        // Its spinner turns while it waits.
        {R"(<Panel width="200" height="200"><LoadingPicture width="100" height="100"/></Panel>)",
         waitingForArt({inPanel<LoadingPicture>("a piece", [](auto& picture, auto&) { picture.setPieceInfo("head1"); }),
                        after("a while", 0.3f)})},
        {R"(<Panel width="200" height="100"><Picture width="100" height="80"><scale_mode>fitxy</scale_mode></Picture>
            </Panel>)",
         waitingForArt({})},
        // It awaits the one it shows.
        {R"(<Panel width="200" height="100"><Picture width="100" height="80"><scale_mode>fitxy</scale_mode></Picture>
            </Panel>)",
         {inPanel<Picture>("an image loading in the background",
                           [](auto& picture, auto& test) { test.startArt(picture); }),
          inPanel<Picture>("another still to come", [](auto& picture, auto& test) { test.startOtherArt(picture); }),
          onPanel("they come", [](auto&) { KeptControls::loadsEnd(); })}},
        {R"(<UserImage width="100" height="100"/>)",
         {on<UserImage>("a built-in head", [](auto& head, auto&) { head.setSystemHeadId(2); }),
          on<UserImage>("a photo still to come", [](auto& head, auto& test) { head.setPieceInfo(&test.late); }),
          on<UserImage>("it comes", [](auto&, auto& test) { test.late.arrived = true; }),
          on<UserImage>("a downloaded photo still to come",
                        [](auto& head, auto& test) { test.startPhoto(head), test.runFor(0.2f); }),
          on<UserImage>("the photo comes", [](auto&, auto& test) { test.photoCame(); }), after("at rest", 0.5f),
          on<UserImage>("the photo goes", [](auto&, auto& test) { test.photo.reset(); })}},
        // Nothing else about it changes as the photo comes and goes.
        {R"(<Picture width="100" height="80"><scale_mode>fitxy</scale_mode></Picture>)",
         {on<Picture>("a photo still to come", [](auto& picture, auto& test) { test.startPhoto(picture); }),
          on<Picture>("it comes", [](auto&, auto& test) { test.photoCame(); }),
          on<Picture>("it is fetched again", [](auto&, auto& test) { test.photo->reset(); }),
          on<Picture>("the download fails", [](auto&, auto& test) { test.photoCame(false); }),
          on<Picture>("it comes after all", [](auto&, auto& test) { test.photoCame(); }),
          on<Picture>("it goes", [](auto&, auto& test) { test.photo.reset(); })}},
        {R"(<RichLabel width="160" height="120"><font_size>20</font_size><word_wrap>true</word_wrap></RichLabel>)",
         {on<RichLabel>("markup",
                        [](auto& label, auto&) { label.setText("<E><font color=cs_gold>gold</font> and</E>"); }),
          on<RichLabel>("a larger font", [](auto& label, auto&) { label.setRichFontSize(30); }),
          on<RichLabel>("narrower, so that it wraps", [](auto& label, auto&) { label.setSize(80, 120); }),
          on<RichLabel>("plain text", [](auto& label, auto&) { label.setText("a < b"); }),
          on<RichLabel>("an emoticon",
                        [](auto& label, auto& test) {
                            // The text stands in an E element, as the one in the first moment
                            // does, and so counts as markup. The moment before has only a bare
                            // less-than sign and is taken as plain text, so this step also goes
                            // from plain text back to markup.
                            label.setText(R"(<E><image mcid="emotions/cool.xml"/>!</E>)"), test.runFor(0.2f);
                        })}},
        {R"(<DynamicallyScrollContainer width="200" height="100"/>)",
         {on<DynamicallyScrollContainer>("rows", [](auto& list, auto&) { addKeys(list, 4); }),
          on<DynamicallyScrollContainer>("scrolled to the third", [](auto& list, auto&) { list.showSelectedChild(2); }),
          on<DynamicallyScrollContainer>("one left",
                                         [](auto& list, auto&) { list.removeAllChildren(), addKeys(list, 1); })}},
        // The list moves its indicator's slider as it scrolls.
        {R"(<Panel width="400" height="200"><DynamicallyScrollContainer width="200" height="100"/>
            <PanelVernier y="110" width="200" height="12" style="ngs_bar_track">
            <Panel id="m_PanelsliderBlock" height="12" style="ngs_bar_green"/></PanelVernier></Panel>)",
         {inPanel<DynamicallyScrollContainer>("rows, and an indicator",
                                              [](auto& list, auto&) {
                                                  // The indicator is the second child of the panel,
                                                  // next to the list. It is joined to the list before
                                                  // any row is added, so that it is there when the
                                                  // content grows.
                                                  list.setVernier(
                                                      &dynamic_cast<PanelVernier&>(*list.getParent()->getChild(1)));
                                                  // Six pictures make 480 in a list 200 wide. Edge to
                                                  // edge, the list would reach its end at 480 - 200 =
                                                  // 280, so the later scroll to 360 lies beyond it.
                                                  addKeys(list, 6);
                                              }),
          inPanel<DynamicallyScrollContainer>("scrolled to the third",
                                              [](auto& list, auto&) { list.showSelectedChild(2); }),
          inPanel<DynamicallyScrollContainer>("past its end",
                                              [](auto& list, auto&) { list.setScrollPosition(360, 0); }),
          inPanel<DynamicallyScrollContainer>("one left, with nothing to scroll",
                                              [](auto& list, auto&) { list.removeAllChildren(), addKeys(list, 1); })}},
        // What it clips sticks out of it on every side.
        {R"(<Panel width="400" height="300"><ClipPanel x="40" y="40" width="120" height="80">
            <Picture x="-30" y="-20" width="180" height="120"><piece_id>icon_key</piece_id><scale_mode>stretch</scale_mode>
            </Picture></ClipPanel></Panel>)",
         {inPanel<ClipPanel>("moved", [](auto& clip, auto&) { clip.setPosition(60, 50); }),
          inPanel<ClipPanel>("larger", [](auto& clip, auto&) { clip.setSize(160, 100); }),
          inPanel<ClipPanel>("a clip of its own", [](auto& clip, auto&) { clip.setClipRect(Rect{20, 10, 60, 40}); }),
          onPanel("its parent moved", [](auto& panel) { panel.setPosition(30, 20); }),
          onPanel("its parent scrolled", [](auto& panel) { panel.setScrollPosition(10, 15); }),
          inPanel<ClipPanel>("its own rectangle again", [](auto& clip, auto&) { clip.setClipRect(std::nullopt); })}},
        {R"(<ProgressHighLightBar width="200" height="30">
            <Picture width="200" height="30"><piece_id>icon_key</piece_id><scale_mode>stretch</scale_mode></Picture>
            <Picture id="m_PicHighLight" width="30" height="30"><piece_id>head1</piece_id><scale_mode>stretch</scale_mode>
            </Picture></ProgressHighLightBar>)",
         {on<ProgressHighLightBar>("half", [](auto& bar, auto&) { bar.setProgress(0.5f); }),
          on<ProgressHighLightBar>("a wider highlight", [](auto& bar, auto&) { bar.setHighLightXScale(2); }),
          on<ProgressHighLightBar>("nearly full, with no highlight", [](auto& bar, auto&) { bar.setProgress(0.97f); }),
          on<ProgressHighLightBar>("a count", [](auto& bar, auto&) { bar.setProgress(12, 40); }),
          on<ProgressHighLightBar>("empty", [](auto& bar, auto&) { bar.setProgress(0, 40); })}},
        // The first dot gives the normal piece, the second the current one.
        {R"(<PanelPagePoints width="300" height="40">
            <Picture x="0" width="24" height="24"><piece_id>icon_key</piece_id><scale_mode>stretch</scale_mode></Picture>
            <Picture x="40" width="24" height="24"><piece_id>head1</piece_id><scale_mode>stretch</scale_mode></Picture>
            <Picture x="80" width="24" height="24"><piece_id>icon_key</piece_id><scale_mode>stretch</scale_mode></Picture>
            <Picture x="120" width="24" height="24"><piece_id>icon_key</piece_id><scale_mode>stretch</scale_mode></Picture>
            </PanelPagePoints>)",
         {on<PanelPagePoints>("three pages", [](auto& dots, auto&) { dots.setTotalPage(3); }),
          on<PanelPagePoints>("the second", [](auto& dots, auto&) { dots.setCurrPage(1); }),
          on<PanelPagePoints>("the third", [](auto& dots, auto&) { dots.setCurrPage(2); }),
          on<PanelPagePoints>("four pages", [](auto& dots, auto&) { dots.setTotalPage(4); })}},
        {R"(<ToggleButton width="90" height="56"><check_style>ngs_btn_green_small</check_style>
            <uncheck_style>ngs_btn_blue</uncheck_style><text>On</text></ToggleButton>)",
         {on<ToggleButton>("checked", [](auto& toggle, auto&) { toggle.setChecked(true, false); }),
          on<ToggleButton>("another checked look", [](auto& toggle, auto&) { toggle.setCheckedStyle("ngs_btn_blue"); }),
          on<ToggleButton>("a mask", [](auto& toggle, auto&) { toggle.setCheckedMaskStyle("ngs_btn_green_small"); }),
          on<ToggleButton>("unchecked", [](auto& toggle, auto&) { toggle.setChecked(false, false); })}},
        {R"(<ProgressBarH width="260" height="30" style="ngs_bar_track"><inner_style>ngs_bar_green</inner_style>
            </ProgressBarH>)",
         {on<ProgressBarH>("a third", [](auto& bar, auto&) { bar.setProgress(1, 3); }),
          on<ProgressBarH>("another fill", [](auto& bar, auto&) { bar.setInnerStyle("ngs_bar_blue"); }),
          on<ProgressBarH>("full", [](auto& bar, auto&) { bar.setProgress(3, 3); })}},
        // The backdrop's overlay is its sibling.
        {R"(<Panel width="400" height="300"><ThemeBgPicture width="400" height="300"/></Panel>)",
         {inPanel<ThemeBgPicture>("a backdrop", [](auto& bg, auto&) { bg.setPieceInfo("head1"); }),
          inPanel<ThemeBgPicture>("the next one still to come",
                                  [](auto& bg, auto& test) { bg.setPieceInfo(&test.late); }),
          inPanel<ThemeBgPicture>("it comes", [](auto&, auto& test) { test.late.arrived = true; }),
          after("the last one fades", 0.3f),
          inPanel<ThemeBgPicture>("a fade of its own", [](auto& bg, auto& test) { bg.fadeOut(), test.runFor(0.4f); }),
          after("at rest", 1)}},
        {R"(<PictureAwardBall width="80" height="80"><scale_mode>fitxy</scale_mode>
            <Label id="m_LblVerticalType" width="80" height="30"><font_size>20</font_size></Label>
            <Label id="m_LblHorizonType" y="30" width="80" height="40"><font_size>30</font_size></Label>
            </PictureAwardBall>)",
         {on<PictureAwardBall>(
              "a ball",
              [](auto& ball, auto&) { ball.setBallInfo({.number = 7, .type = HandlerGame::kBallSpecial}, 1, {}); }),
          on<PictureAwardBall>("another",
                               [](auto& ball, auto&) {
                                   // Number and column both differ from those of the first ball,
                                   // which leaves its column at the default. The same control has
                                   // to replace what it drew for 7 with what belongs to 64.
                                   ball.setBallInfo({.number = 64, .column = 4, .type = HandlerGame::kBallSpecial}, 1,
                                                    {});
                               }),
          on<PictureAwardBall>("its number moved", [](auto& ball, auto&) { ball.setLblNumberOffset({6, 4}); }),
          on<PictureAwardBall>("recoloured", [](auto& ball, auto&) { ball.setTextColor("cs_gold"); })}},
        // Its face brightens when pressed and greys when disabled.
        {R"(<EditBox width="300" height="64" style="bs_btn_default"><font_size>24</font_size>
            <text_color_style>cs_BrownTxt</text_color_style></EditBox>)",
         {on<EditBox>("empty, with its hint", [](auto& box, auto&) { box.setTips("Your name"); }),
          on<EditBox>("focused, with a letter typed",
                      [](auto& box, auto& test) { test.ui.setFocusedWindow(&box), test.ui.systemChar("R"); }),
          on<EditBox>("another", [](auto&, auto& test) { test.ui.systemChar("o"); }),
          on<EditBox>("one taken back", [](auto&, auto& test) { test.ui.systemChar("\b"); }),
          on<EditBox>("the last taken back, so that the hint shows",
                      [](auto&, auto& test) { test.ui.systemChar("\b"); }),
          on<EditBox>("a text entered in the dialog",
                      [](auto& box, auto& test) { test.tap(&box), test.host.submitInput("Rosa"); }),
          on<EditBox>("a password",
                      [](auto& box, auto&) { box.setEditBoxState(TextEntry::EDITBOX_STATE_PASSWORD, true); }),
          on<EditBox>("pressed", [](auto& box, auto& test) { test.ui.setTouchedWindow(&box); }),
          on<EditBox>("released", [](auto&, auto& test) { test.ui.setTouchedWindow(nullptr); }),
          on<EditBox>("disabled", [](auto& box, auto&) { box.setEnable(false); }),
          on<EditBox>("emptied while disabled", [](auto& box, auto&) { box.setText(""); }),
          on<EditBox>("enabled", [](auto& box, auto&) { box.setEnable(true); })}},
        {kTab,
         {onTab("its text", [](TabButton& tab, KeptControls&) { tab.setText("Gifts"); }),
          onTab("checked", [](TabButton& tab, KeptControls&) { tab.setCheckState(true); }),
          onTab("another checked look", [](TabButton& tab, KeptControls&) { tab.setCheckedStyle("ngs_card_gold"); }),
          onTab("a checked text colour", [](TabButton& tab, KeptControls&) { tab.setCheckTextColorStyle("cs_gold"); }),
          onTab("a mask over its text", [](TabButton& tab, KeptControls&) { tab.setCheckedMask("ngs_highlight"); }),
          onTab("pressed", [](TabButton& tab, KeptControls& test) { test.ui.setTouchedWindow(&tab); }),
          onTab("released", [](TabButton&, KeptControls& test) { test.ui.setTouchedWindow(nullptr); }),
          onTab("unchecked", [](TabButton& tab, KeptControls&) { tab.setCheckState(false); }),
          onTab("another unchecked look",
                [](TabButton& tab, KeptControls&) { tab.setUnCheckStyle("ngs_card_violet"); }),
          onTab("an unchecked text colour",
                [](TabButton& tab, KeptControls&) { tab.setUnCheckTextColorStyle("cs_gold"); }),
          onTab("checked by a tap", [](TabButton& tab, KeptControls& test) { test.tap(&tab); })}},
        // Each tab shows its page only while it is checked.
        {R"(<Panel width="600" height="360">
            <Panel id="m_PanelGifts" y="60" width="600" height="300" style="ngs_panel"/>
            <Panel id="m_PanelDaily" y="60" width="600" height="300" style="ngs_panel_violet"/>
            <Panel id="m_PanelTree" y="60" width="600" height="300" style="ngs_card"/>
            <TabBar width="600" height="60"><page_num>3</page_num><text>Gifts,Daily,Tree</text>
            <bind_panel>m_PanelGifts,m_PanelDaily,m_PanelTree</bind_panel><checked_index>0</checked_index>
            <font_size>24</font_size><check_style>ngs_tab_on</check_style><uncheck_style>ngs_tab_off</uncheck_style>
            <left_check_style>ngs_tab_on</left_check_style><left_uncheck_style>ngs_tab_off</left_uncheck_style>
            <right_check_style>ngs_tab_on</right_check_style><right_uncheck_style>ngs_tab_off</right_uncheck_style>
            <check_mask>null</check_mask><uncheck_mask>null</uncheck_mask>
            <text_checked_color_style>cs_BrownTxt</text_checked_color_style>
            <text_uncheck_color_style>cs_White</text_uncheck_color_style></TabBar></Panel>)",
         {onTabsIn<TabBar>("the first page", [](TabBar& bar, KeptControls&) { bar.setSelectedView(); }),
          onTabsIn<TabBar>("the second", [](TabBar& bar, KeptControls&) { bar.setSelectedIndex(1); }),
          onTabsIn<TabBar>("the third by a tap on its tab",
                           [](TabBar& bar, KeptControls& test) { test.tap(bar.getChild(2)); }),
          onTabsIn<TabBar>("the first again", [](TabBar& bar, KeptControls&) { bar.setShowPageFromIndex(0); })}},
        // As the event centre's: more tabs than its strip shows at once, each with its page.
        {R"(<Panel width="800" height="400">
            <Panel y="100" width="800" height="300" style="ngs_panel"/>
            <Panel y="100" width="800" height="300" style="ngs_panel_violet"/>
            <Panel y="100" width="800" height="300" style="ngs_card"/>
            <Panel y="100" width="800" height="300" style="ngs_well"/>
            <ScrollContainer width="500" height="88"/></Panel>)",
         {inStrip("its tabs, each given its page",
                  [](ScrollContainer& strip, KeptControls& test) {
                      // The tab control has to exist before the loop hands it tabs. An earlier one
                      // would be destroyed here.
                      test.tabs.emplace();
                      const std::array texts{"Gifts", "Daily", "Tree", "Shop"};
                      // std::cmp_less compares the signed index with the unsigned size by value,
                      // which lets the index stay an int for the position and the child lookup.
                      for (int index = 0; std::cmp_less(index, texts.size()); ++index) {
                          // The tab is loaded into the strip, which is its parent from then on;
                          // the reference is only borrowed. A failed load would be dereferenced
                          // here.
                          auto& tab = dynamic_cast<TabButton&>(*UiParser::getInstance().loadFromXml(kTab, strip));
                          // The tabs are 192 wide and stand at 0, 192, 384 and 576, so they end at
                          // 768. The strip shows 500: the third is cut and the fourth out of
                          // sight. Scrolled to 768 - 500 = 268, the strip ends with the fourth
                          // while the first, from -268 to -76, is hidden. Scrolled to -400, the
                          // third starts at 784 and is hidden.
                          tab.setPosition(static_cast<float>(index) * tab.getSize().width, 0);
                          tab.setText(texts[static_cast<size_t>(index)]);
                          // The pages are the first four children of the panel, in the order of
                          // the tabs, so the same index finds both. The strip must stay behind
                          // them in the layout, or a tab would be given the wrong window.
                          test.tabs->addTab(&tab, strip.getParent()->getChild(index));
                      }
                      // Selected only after all tabs have been added, so that the choice is made
                      // among the full set with each page already known.
                      test.tabs->selectTabByIndex(0);
                  }),
          inStrip("the second", [](ScrollContainer&, KeptControls& test) { test.tabs->selectTabByIndex(1); }),
          inStrip("the third by a tap",
                  [](ScrollContainer& strip, KeptControls& test) { test.tap(strip.getChild(2)); }),
          inStrip("the strip scrolled so that the third goes out of sight",
                  [](ScrollContainer& strip, KeptControls&) { strip.setScrollPosition(-400, 0); }),
          inStrip("the first while the third is out of sight",
                  [](ScrollContainer&, KeptControls& test) { test.tabs->selectTabByIndex(0); }),
          inStrip("the fourth, out of sight",
                  [](ScrollContainer&, KeptControls& test) { test.tabs->selectTabByIndex(3); }),
          inStrip("the strip scrolled to the last",
                  [](ScrollContainer& strip, KeptControls&) { strip.setScrollPosition(268, 0); }),
          inStrip("the first, now out of sight, again",
                  [](ScrollContainer&, KeptControls& test) { test.tabs->selectTabByIndex(0, true); }),
          inStrip("the strip scrolled back",
                  [](ScrollContainer& strip, KeptControls&) { strip.setScrollPosition(0, 0); })}},
        // A picture drawn after the label shows what the label leaves behind in the renderer.
        {R"(<Panel x="100" y="100" width="400" height="200"><LabelBMFont x="20" y="30" width="200" height="60">
            <text>12,345</text></LabelBMFont><Picture x="60" y="20" width="40" height="40"><piece_id>icon_key</piece_id>
            <scale_mode>stretch</scale_mode></Picture></Panel>)",
         {inPanel<LabelBMFont>("another text", [](auto& label, auto&) { label.setText("-6,789"); }),
          inPanel<LabelBMFont>("moved, between pixels", [](auto& label, auto&) { label.setPosition(35.5f, 40.25f); }),
          onPanel("its parent moved", [](auto& panel) { panel.setPosition(130.75f, 90); }),
          onPanel("its parent scrolled", [](auto& panel) { panel.setScrollPosition(10, 5.5f); }),
          inPanel<LabelBMFont>("centred",
                               [](auto& label, auto&) { label.setLabelState(Label::LABEL_STATE_CENTER, true); }),
          inPanel<LabelBMFont>("at the bottom right",
                               [](auto& label, auto&) {
                                   // The states are flags that add up, and the moment before has
                                   // switched the centring on. It has to be switched off here, as
                                   // setting right and bottom alone would leave it in force beside
                                   // them.
                                   label.setLabelState(Label::LABEL_STATE_CENTER | Label::LABEL_STATE_MIDDLE, false);
                                   label.setLabelState(Label::LABEL_STATE_RIGHT | Label::LABEL_STATE_BOTTOM, true);
                               }),
          inPanel<LabelBMFont>("wrapped",
                               [](auto& label, auto&) {
                                   // The spaces give the text places to break, which the earlier
                                   // texts of this row do not have.
                                   label.setText("12,345 +6,789 -10");
                                   // Right and bottom from the moment before stay set, so the
                                   // wrapped lines are also placed by them.
                                   label.setLabelState(Label::LABEL_STATE_WORD_WRAP, true);
                               }),
          inPanel<LabelBMFont>("narrower",
                               [](auto& label, auto&) {
                                   // Goes from 200 down to 120 in width, to force more breaks, and
                                   // from 60 up to 100 in height, to leave room for the lines this
                                   // adds.
                                   label.setSize(120, 100);
                                   // Set after the size, so that whatever the label works out
                                   // again because of it is based on the new width.
                                   label.setLabelState(Label::LABEL_STATE_INVALIDATE, true);
                               }),
          inPanel<LabelBMFont>("another font", [](auto& label, auto&) { label.setFontName("fonts/blue.fnt"); }),
          onPanel("its parent faded", [](auto& panel) { panel.setAlpha(0.5f); }),
          onPanel("its parent tinted and recoloured",
                  [](auto& panel) {
                      // Tint and colour transform are set on the parent in one step, on top of the
                      // alpha of 0.5 that it already has. The label must pick up all three without
                      // one of its own setters being called.
                      panel.setTintColor({1, 0.5f, 0.5f, 0.8f});
                      // Nothing in this row takes the parent's alpha, tint and transform back, so
                      // the moments that follow run with them. The same goes for the label once it
                      // is disabled, while its own alpha returns to 1 in the last moment.
                      panel.setColorTransform(Matrix(0.5f));
                  }),
          inPanel<LabelBMFont>("faded itself", [](auto& label, auto&) { label.setAlpha(0.3f); }),
          inPanel<LabelBMFont>("disabled", [](auto& label, auto&) { label.setEnable(false); }),
          inPanel<LabelBMFont>("hidden", [](auto& label, auto&) { label.setVisible(false); }),
          inPanel<LabelBMFont>("shown", [](auto& label, auto&) { label.setVisible(true); }),
          onPanel("under a clip that cuts it", [](auto& panel) { panel.setClipRect(Rect{0, 0, 100, 100}); }),
          onPanel("under a clip that shows nothing", [](auto& panel) { panel.setClipRect(Rect{0, 0, 0, 100}); }),
          inPanel<LabelBMFont>("another text there", [](auto& label, auto&) { label.setText("45"); }),
          onPanel("no clip", [](auto& panel) { panel.setClipRect(std::nullopt); }),
          inPanel<LabelBMFont>("scaled", [](auto& label, auto&) { label.setScale(1.3f); }),
          inPanel<LabelBMFont>("turned too", [](auto& label, auto&) { label.setRotation(0.2f); }),
          inPanel<LabelBMFont>("another text, turned", [](auto& label, auto&) { label.setText("1"); }),
          inPanel<LabelBMFont>("upright again", [](auto& label, auto&) { label.setScale(1), label.setRotation(0); }),
          onPanel("under a matrix", [](auto& panel) { panel.setScale(1.5f), panel.setRotation(0.3f); }),
          onPanel("turned further", [](auto& panel) { panel.setRotation(0.45f); }),
          inPanel<LabelBMFont>("another text there", [](auto& label, auto&) { label.setText("78"); }),
          onPanel("no matrix", [](auto& panel) { panel.setScale(1), panel.setRotation(0); }),
          inPanel<LabelBMFont>("opaque again", [](auto& label, auto&) { label.setAlpha(1); })}},
        {R"(<DynamicallyScrollContainer width="200" height="40"/>)",
         {on<DynamicallyScrollContainer>("rows of amounts", [](auto& list, auto&) { addAmounts(list, 4); }),
          on<DynamicallyScrollContainer>("scrolled to the third", [](auto& list, auto&) { list.showSelectedChild(2); }),
          on<DynamicallyScrollContainer>(
              "a row's amount", [](auto& list, auto&) { dynamic_cast<Label&>(*list.getItems()[2]).setInt(7); }),
          on<DynamicallyScrollContainer>("back to the first", [](auto& list, auto&) { list.showSelectedChild(0); })}},
        // The last backdrop stands in for the one still to come.
        {R"(<Panel width="400" height="300"><ThemeBgPicture width="400" height="300"/></Panel>)",
         waitingForArt({inPanel<ThemeBgPicture>("a backdrop", [](auto& bg, auto&) { bg.setPieceInfo("head1"); })})},
    };
    // One row at a time: clear what the rows share, load the layout, play its moments in order,
    // and take the control away again.
    for (const auto& [layout, moments] : controls) {
        SCOPED_TRACE(layout);
        // The rows with the loading picture, the user image and the themed backdrop each end with
        // the piece there. Without this, the next of them would never see it still to come.
        late.arrived = false;
        // A photo left over from a row goes only now, after the control that showed it has been
        // removed from its parent.
        photo.reset();
        tabs.reset();
        // The reference is borrowed from the window tree, and a layout that fails to load would be
        // dereferenced here.
        IWindow& control = *load(layout);
        for (const auto& [name, change] : moments) {
            // Lives as long as one pass of the inner loop, so a failure names just the change it
            // belongs to, below the layout it was made in.
            SCOPED_TRACE(name);
            expectAsDrawnAfresh([&] { change(control, *this); });
        }
        // Otherwise the control would go on being drawn together with that of the next row. The
        // reference must not be used after this.
        control.removeFromParent();
    }
}

/// Counts how often one window draws itself afresh, and tells all it hears to the watcher that was there before.
class AfreshCount final : public UiRenderer::Watcher {
public:
    // The earlier watcher is already in m_next when this body runs, as members are initialised
    // first. Were it read after the call, the object would find itself and pass everything on to
    // itself without end.
    explicit AfreshCount(const IWindow& window) : m_window(window) { UiRenderer::getInstance().setWatcher(this); }
    // Puts the earlier watcher back. Several of these objects have to end in the reverse order of
    // their making, as they do in nested scopes; otherwise an ended one could be put back.
    ~AfreshCount() override { UiRenderer::getInstance().setWatcher(m_next); }
    // A copy would not be the watcher that the renderer knows, yet its destructor would still
    // change which one is set.
    AfreshCount(const AfreshCount&) = delete;
    AfreshCount& operator=(const AfreshCount&) = delete;

    // Compares addresses, so only the window itself counts and not its children or others like it.
    // A window drawn from what was kept is not begun, which is why a count of zero means that it
    // was not drawn afresh.
    void beginWindow(const IWindow& window) override
    {
        count += &window == &m_window ? 1 : 0;
        if (m_next)
            m_next->beginWindow(window);
    }
    // Passed on like each beginning, so that the earlier watcher sees them in pairs. It may be
    // null, as there need not have been one.
    void endWindow() override
    {
        if (m_next)
            m_next->endWindow();
    }
    void changed(const IWindow& window) override
    {
        if (m_next)
            m_next->changed(window);
    }
    // The spans are handed straight on and not stored, so they need to be valid only during the
    // call.
    void queued(const engine::Texture& texture, const Matrix& colorMatrix, std::span<const UiRenderer::Vertex> vertices,
                std::span<const uint16_t> indices) override
    {
        if (m_next)
            m_next->queued(texture, colorMatrix, vertices, indices);
    }

    // Covers the whole life of the object and is not reset, so a separate count needs an object of
    // its own.
    int count = 0;

private:
    // Held by reference, so the window has to outlive the count.
    const IWindow& m_window;
    // Read in the initialiser, and thus before the constructor puts this object in its place.
    UiRenderer::Watcher* m_next = UiRenderer::getInstance().getWatcher();
};

// Equal pictures alone would not show that anything is saved, as a label redrawn in every frame
// looks right too. So this test counts how often the label is drawn afresh while nothing changes.
TEST_F(KeptControls, ABitmapFontLabelThatStandsStillDrawsFromWhatItKept)
{
    // If no watcher could be used, the count would stay at zero and the test would pass without
    // having checked anything, so it stops here instead.
    ASSERT_TRUE(UiRenderer::canWatch());
    UiRenderer::getInstance().setKeeping(true);
    // In a list too, which keeps a place for each row.
    IWindow& panel = *load(R"(<Panel width="400" height="200"><LabelBMFont x="20" y="30" width="200" height="60">
        <text>12,345</text></LabelBMFont><DynamicallyScrollContainer y="100" width="200" height="40"/></Panel>)");
    auto& list = dynamic_cast<DynamicallyScrollContainer&>(*panel.getChild(1));
    // Three rows of 90 are 270 wide in a list of 200. The first one, which is checked below, is in
    // sight without scrolling.
    addAmounts(list, 3);
    // The frames in which the labels are still drawn afresh have to be over before counting
    // starts.
    for (int frame = 0; frame < 3; ++frame)
        draw();
    // What the screen looks like before the counted frames, for the check at the end.
    const engine::Image drawn = screenshot();
    // One label stands directly in a panel, the other is a row of a list.
    for (IWindow* label : {panel.getChild(0), list.getItems()[0]}) {
        // Made anew for each label, inside the loop, so that it starts at zero and the earlier
        // watcher is back before the next one is set.
        AfreshCount afresh(*label);
        for (int frame = 0; frame < 3; ++frame)
            draw();
        // Even one fresh drawing in the three frames is a failure.
        EXPECT_EQ(afresh.count, 0);
    }
    // A label that had vanished would not be drawn afresh either, so the picture has to be
    // unchanged as well.
    EXPECT_TRUE(screenshot() == drawn);
}

// Compares the draw calls with the label under an empty clip to those with the label hidden. The
// hidden state is the measure, so no fixed number has to be known for the rest of the screen.
TEST_F(KeptControls, ABitmapFontLabelInAClipThatShowsNothingDrawsNothing)
{
    UiRenderer::getInstance().setKeeping(true);
    IWindow& clip = *load(R"(<Panel width="200" height="100"><LabelBMFont width="200" height="60"><text>12,345</text>
        </LabelBMFont></Panel>)");
    // The clip has no width but a height of 100, so it is empty although one of its sides is not
    // zero.
    clip.setClipRect(Rect{0, 0, 0, 100});
    // Once the screen has stood still, as it then draws all it kept in one go.
    const auto callsOnceStill = [this] {
        // Used before and after the label is hidden, so that both counts are taken in the same
        // settled state.
        for (int frame = 0; frame < 5; ++frame)
            draw();
        return engine::Graphics::getInstance().drawCallCount();
    };
    // Measured while the label is still visible and only the clip keeps it from showing.
    const uint32_t shown = callsOnceStill();
    clip.getChild(0)->setVisible(false);
    // A higher count under the clip would mean that the label was sent to be drawn although
    // nothing of it could be seen.
    EXPECT_EQ(callsOnceStill(), shown);
}

}  // namespace
