/*
 * Draws windows into a real frame and checks single pixels, the box round everything inked, whole
 * screenshots or the number of draw calls. The fixture saves two small pictures and registers
 * pieces and styles cut from them, so that each expected colour follows from a place in the art.
 * Layouts are then loaded, changed through their windows and drawn again. Several cases draw more
 * than once on purpose, because batches, textures and looks are kept from one frame to the next
 * and must not go stale. Points count from the top left with y down, while the code that feeds the
 * engine directly turns y over.
 */
#include "engine/Director.h"
#include "engine/Graphics.h"
#include "engine/Node.h"
#include "engine/TextureCache.h"
#include "support/UiTest.h"
#include "ui/render/Coverage.h"
#include "ui/render/UiRenderer.h"
#include "ui/render/VertexCache.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"

#include <random>

using testing::ElementsAre;

namespace {

const auto kBlack = IsColor(0, 0, 0);
const auto kWhite = IsColor(255, 255, 255);
const auto kBrown = IsColor(100, 60, 20);
const auto kGreen = IsColor(0, 255, 0);
const auto kBlue = IsColor(0, 0, 255);

/// The art is a brown square of 16 ("fill", and "band" four times as wide as high) in a green frame of 4 ("framed") on
/// clear ground of 4 ("loose").
struct Rendering : UiTest {
    // In the art, pixels 0 to 3 are clear, 4 to 7 green, 8 to 23 brown, 24 to 27 green and the
    // rest clear, in both directions. "corner" thus has green on its first 4 columns and rows, and
    // flipping it moves the green columns to 12 to 15.
    Rendering()
    {
        engine::Image art(32, 32);
        for (int y = 4; y < 28; ++y) {
            for (int x = 4; x < 28; ++x) {
                const bool inner = std::min(x, y) >= 8 && std::max(x, y) < 24;
                art.at(x, y) = inner ? engine::Rgba8{100, 60, 20, 255} : engine::Rgba8{0, 255, 0, 255};
            }
        }
        savePng(art, host.dataDirectory() / "art.png");
        savePng(filledImage(64, 64, {0, 0, 255, 255}), host.dataDirectory() / "blue.png");
        definePieces(R"(<Image id="art" file_name="art.png" width="32" height="32"/>)", R"(
            <Piece id="fill" image_id="art" x="10" y="10" width="12" height="12"/>
            <Piece id="framed" image_id="art" x="4" y="4" width="24" height="24"/>
            <Piece id="corner" image_id="art" x="4" y="4" width="16" height="16"/>
            <Piece id="loose" image_id="art" x="0" y="0" width="32" height="32"/>
            <Piece id="band" image_id="art" x="8" y="10" width="16" height="4"/>)");
        resources.parseBitmapStyleFromXml(R"(<List>
            <BitmapStyle id="auto" auto_bitmap=""><normal piece_id="fill"/></BitmapStyle>
            <BitmapStyle id="flipped" flip_x=""><normal piece_id="corner"/></BitmapStyle></List>)");
        // "grid" keeps borders in both directions. "column" names no x limits, so its green sides
        // are stretched along with its middle.
        resources.parseNineGridStyleFromXml(R"(<List>
            <NineGridStyle id="grid"><normal piece_id="framed" min_x="6" min_y="8" max_x="16" max_y="18"/></NineGridStyle>
            <NineGridStyle id="column"><normal piece_id="framed" min_y="8" max_y="16"/></NineGridStyle></List>)");
        // The two colour values differ in prefix and letter case, and both spellings must be read.
        resources.parseColorStyleFromXml(R"(<List><ColorStyle id="blue"><normal value="0x0000FF"/></ColorStyle>
            <ColorStyle id="green"><normal value="00ff00"/></ColorStyle></List>)");
    }

    // A function of its own because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow. It demands that the list as a whole is accepted, not that each
    // record is.
    void definePieces(const std::string& images, const std::string& pieces)
    {
        ASSERT_TRUE(resources.parseImagePieceFromXml(host.dataDirectory().string(),
                                                     "<List><ImageList>" + images + "</ImageList><PieceList>" + pieces +
                                                         "</PieceList></List>"));
    }

    /// Draws, and gives the box round all pixels that are not black.
    Rect inked()
    {
        // Each call draws a new frame, so changes made to a window just before are in the box.
        draw();
        const engine::Image image = screenshot();
        Bounds ink;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) {
                // A sum of up to 40 counts as black, which leaves out very faint edges. Just the
                // top left 400 by 300 pixels are searched, so expected boxes have to lie within
                // them.
                if (const engine::Rgba8 pixel = image.at(x, y); pixel.r + pixel.g + pixel.b > 40)
                    ink.include(Point{static_cast<float>(x), static_cast<float>(y)});
            }
        }
        // Both ends are pixels that belong to the box: ink from column 194 to 205 is 205 - 194 + 1
        // = 12 wide.
        return {ink.min.x, ink.min.y, ink.max.x - ink.min.x + 1, ink.max.y - ink.min.y + 1};
    }

    UiResMgr& resources = UiResMgr::getInstance();
};

TEST_F(Rendering, HalfAlphaIsAHalfBlendAndATintEndsWithItsWindow)
{
    load(R"(<Panel width="300" height="100" style="blue"/>)");
    IWindow* parent = load(R"(<Panel><Panel width="50" height="50" style="auto"/>
        <Panel x="100" width="50" height="50" style="auto"/></Panel>)");
    parent->setAlpha(0.5f);
    // The tint brings its own alpha of 1, which stands in place of the parent's half: brown times
    // (2, 3, 0) is (200, 180, 0) with no blue in it. The untinted sibling is half brown and half
    // blue, for example 20 / 2 + 255 / 2 = 137.5 in its blue channel.
    parent->getChild(0)->setTintColor({2, 3, 0, 1});
    draw();
    EXPECT_THAT(pixel({25, 25}), IsColor(200, 180, 0));
    EXPECT_THAT(pixel({125, 25}), IsColor(50, 30, 138));
}

TEST_F(Rendering, AColourFillTakesNoTintYetKeepsItsPlaceAndClip)
{
    load(R"(<Panel width="400" height="100" style="blue"/>)");
    const auto& looks = colourChangingLooks();
    for (int i = 0; i < 3; ++i) {
        IWindow* parent = load(R"(<Panel><Panel width="50" height="50" style="green"/></Panel>)");
        parent->setPosition(i * 100.0f, 0);
        looks[i].apply(*parent);
    }
    // Brown, a fill on it, brown on the fill, and the lower half clipped away.
    load(R"(<Panel x="300" width="60" height="50" style="auto"><Panel x="10" width="40" height="50" style="green"/>
        <Panel x="20" width="10" height="50" style="auto"/></Panel>)")
        ->setClipRect(Rect{0, 0, 60, 25});

    // The last frame is drawn from what the earlier ones kept.
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        for (int i = 0; i < 3; ++i)
            EXPECT_THAT(pixel({i * 100.0f + 25, 25}), kGreen) << looks[i].name << ", frame " << frame;
        // From x 300 the layers are brown up to 310, green up to 350, and brown again from 320 to
        // 330. The fill must keep its turn between the two bitmaps. Row 40 is below the clip at
        // 25, so the blue panel shows.
        EXPECT_THAT(pixel({305, 10}), kBrown) << frame;
        EXPECT_THAT(pixel({315, 10}), kGreen) << frame;
        EXPECT_THAT(pixel({325, 10}), kBrown) << frame;
        EXPECT_THAT(pixel({315, 40}), kBlue) << frame;
    }
}

TEST_F(Rendering, FullWhitenessIsASilhouette)
{
    load(R"(<Panel width="100" height="100" style="blue"/>)");
    Matrix whiteness(1);
    // Whitening changes colour and not coverage: the pixel at (1, 1) lies in the clear margin of 4
    // and still shows the blue behind it. The panel loaded last must be free of the transform.
    whiteness[3] = {1, 1, 1, 1};
    load(R"(<Picture width="32" height="32"><piece_id>loose</piece_id></Picture>)")->setColorTransform(whiteness);
    load(R"(<Panel x="50" width="20" height="20" style="auto"/>)");
    draw();
    EXPECT_THAT(pixel({16, 16}), kWhite);
    EXPECT_THAT(pixel({1, 1}), kBlue);
    EXPECT_THAT(pixel({60, 10}), kBrown);
}

TEST_F(Rendering, AButtonIsBrighterWhilePressedAndGreyInADisabledPanel)
{
    IWindow* panel = load(R"(<Panel><Button width="50" height="50" style="auto"/>
        <Picture x="100" width="12" height="12"><piece_id>fill</piece_id></Picture></Panel>)");
    press({25, 25});
    draw();
    // A pressed button is 1.5 times as bright, 100 becoming 150, and is drawn shifted to the lower
    // right: it covers (51, 51), outside its 50 by 50, and uncovers (1, 1).
    EXPECT_THAT(pixel({51, 51}), IsColor(150, 90, 30));
    EXPECT_THAT(pixel({1, 1}), kBlack);

    panel->setEnable(false);
    draw();
    // Weights of 0.299, 0.587 and 0.114 turn the brown into 29.9 + 35.2 + 2.3, about 67. The press
    // has not been let go, so being disabled wins over being pressed.
    EXPECT_THAT(pixel({25, 25}), IsColor(67, 67, 67));
    EXPECT_THAT(pixel({106, 6}), IsColor(67, 67, 67));
}

TEST_F(Rendering, ButtonsLayTheirBackgroundsOnMoreThanOnce)
{
    load(R"(<Panel width="300" height="100" style="blue"/>)");
    load(R"(<Panel width="50" height="50" style="auto"/>)")->setAlpha(0.5f);
    load(R"(<Button x="100" width="50" height="50" style="auto"/>)")->setAlpha(0.5f);
    load(R"(<TabButton x="200" width="50" height="50" style="null"><check_style>auto</check_style>
        <uncheck_style>auto</uncheck_style><uncheck_mask>null</uncheck_mask></TabButton>)")
        ->setAlpha(0.5f);
    draw();
    // Each coat at half alpha halves the distance to brown. Red goes 50, 75, 87.5 after one, two
    // and three coats, and blue 137.5, 78.75, 49.4.
    EXPECT_THAT(pixel({25, 25}), IsColor(50, 30, 138));
    EXPECT_THAT(pixel({125, 25}), IsColor(75, 45, 79));
    EXPECT_THAT(pixel({225, 25}), IsColor(75, 45, 79)) << "the look of the last frame is none";
    draw();
    // The tab button also lays on its look of the frame before. There was none in the first frame,
    // so the third coat appears in the second.
    EXPECT_THAT(pixel({225, 25}), IsColor(88, 53, 49));
}

TEST_F(Rendering, GridBordersKeepTheirPixelsAndBitmapsFlip)
{
    load(R"(<Panel width="200" height="100" style="grid"/>)");
    load(R"(<Panel x="300" width="240" height="100" style="column"/>)");
    load(R"(<Panel x="600" width="16" height="16" style="flipped"/>)");
    draw();
    // The borders of "grid" stay 4 wide at any size: 3 is green and 4 brown, 196 green and 195
    // brown. "column" is 240 wide from art of 24, so its green side grows to 40 and covers x 330
    // but not 350. The flipped corner has its green on the right, at 614.
    for (const Point point : {Point{3, 50}, {196, 50}, {100, 3}, {100, 96}, {330, 50}, {420, 3}, {614, 10}})
        EXPECT_THAT(pixel(point), kGreen) << point.x << "," << point.y;
    for (const Point point : {Point{4, 4}, {195, 95}, {350, 50}, {420, 4}, {601, 10}})
        EXPECT_THAT(pixel(point), kBrown) << point.x << "," << point.y;
}

TEST_F(Rendering, APictureIsCentredAtTheSizeOfItsScaleMode)
{
    using enum Picture::SCALE_MODE;
    auto* picture =
        load<Picture>(R"(<Picture x="100" y="100" width="200" height="100"><piece_id>fill</piece_id></Picture>)");
    // The box has its centre at (200, 150). A square piece fitted to the width becomes 200 by 200
    // and sticks out above and below, and FIT_XY takes the smaller of the two fits.
    const std::pair<Picture::SCALE_MODE, Rect> cases[] = {{NO_SCALE, {194, 144, 12, 12}},
                                                          {FIT_X, {100, 50, 200, 200}},
                                                          {FIT_Y, {150, 100, 100, 100}},
                                                          {FIT_XY, {150, 100, 100, 100}},
                                                          {STRETCH, {100, 100, 200, 100}}};
    for (const auto& [mode, rect] : cases) {
        picture->setScaleMode(mode);
        EXPECT_EQ(inked(), rect) << static_cast<int>(mode);
    }
}

TEST_F(Rendering, APieceWhoseSizeComesWithItsTextureHasItInTheFirstFrame)
{
    // As a downloaded picture, it makes its texture, and learns its rectangle, when it is first asked for either.
    struct MadeWhenAskedFor final : PieceInfo {
        MadeWhenAskedFor() : PieceInfo("made") { setRegionPending(true); }
        // The rectangle is copied in at the first request and not again. Until then the piece says
        // that its region is pending, and the picture must ask for the texture before it works out
        // its layout.
        engine::Texture* getTexture() override
        {
            if (!std::exchange(made, true))
                copyFrom(*UiResMgr::getInstance().findPieceInfo("band"));
            return PieceInfo::getTexture();
        }
        bool made = false;
    };
    using enum Picture::SCALE_MODE;
    auto* picture = load<Picture>(R"(<Picture x="100" y="100" width="200" height="100"/>)");
    // The piece is 16 by 4. Fitted to the height of 100 it is 400 wide, reaches past the box on
    // both sides and just fills the width that inked() searches.
    const std::pair<Picture::SCALE_MODE, Rect> cases[] = {{NO_SCALE, {192, 148, 16, 4}},
                                                          {FIT_X, {100, 125, 200, 50}},
                                                          {FIT_Y, {0, 100, 400, 100}},
                                                          {FIT_XY, {100, 125, 200, 50}},
                                                          {STRETCH, {100, 100, 200, 100}}};
    for (const auto& [mode, rect] : cases) {
        // A new piece for each mode, so that the size is unknown again when the first frame with
        // that mode is drawn.
        MadeWhenAskedFor piece;
        picture->setPieceInfo(&piece);
        picture->setScaleMode(mode);
        EXPECT_EQ(inked(), rect) << static_cast<int>(mode);
    }
}

TEST_F(Rendering, AWindowScalesAndTurnsAboutItsAnchor)
{
    IWindow* window = load(R"(<Panel x="100" y="100" width="40" height="10" style="green"/>)");
    // The anchor is the middle by default, here (120, 105), so doubling 40 by 10 gives 80 by 20
    // from (80, 95).
    window->setScale(2);
    EXPECT_EQ(inked(), (Rect{80, 95, 80, 20}));

    window->setAchorPoint({0, 0});
    // About the top left corner, the quarter turn runs counter-clockwise on the screen: the length
    // of 80 goes up from y 100 to 20, and the thickness of 20 goes to the right.
    window->setRotation(std::numbers::pi_v<float> / 2);
    EXPECT_EQ(inked(), (Rect{100, 20, 20, 80}));
}

TEST_F(Rendering, NestedClipsLeaveTheirOverlap)
{
    IWindow* outer = load(R"(<ScrollContainer x="50" y="50" width="100" height="100">
        <Panel width="500" height="500" style="green"/><Panel x="90" y="90" width="50" height="50" style="blue"/></ScrollContainer>)");
    // The clip is given in the child's own coordinates: on the screen it spans x 70 to 570 and y
    // 30 to 80, of which the container leaves 70 to 150 and 50 to 80. The blue panel adds 140 to
    // 150 both ways, so the box reaches 150 while (100, 80) stays black.
    outer->getChild(0)->setClipRect(Rect{20, -20, 500, 50});
    EXPECT_EQ(inked(), (Rect{70, 50, 80, 100}));
    EXPECT_THAT(pixel({100, 80}), kBlack);

    // This clip begins at 250, beyond the container's edge at 150. An empty overlap must draw
    // nothing at all, which leaves the blue corner.
    outer->getChild(0)->setClipRect(Rect{200, 200, 50, 50});
    EXPECT_EQ(inked(), (Rect{140, 140, 10, 10}));
}

// The grid's art is 24 x 24: a fill narrower than that is drawn 24 wide, and cut to its width and the art's height.
TEST_F(Rendering, ANearlyEmptyBarIsCutOffAndNotSqueezed)
{
    auto* bar =
        load<ProgressBarH>(R"(<ProgressBarH width="100" height="40"><inner_style>grid</inner_style></ProgressBarH>)");
    for (const auto& [progress, drawn] : {std::pair{10, Rect{0, 0, 10, 24}}, {60, Rect{0, 0, 60, 40}}}) {
        bar->setProgress(progress, 100);
        EXPECT_EQ(inked(), drawn) << progress;
        // Squeezed into a width of 10, the art would have its right green border from about 8.3
        // on, and x 9 would be green. Row 20 is brown because the height is still laid out for 40
        // and then cut at 24.
        EXPECT_THAT(pixel({9, 20}), kBrown) << progress;
    }
}

TEST_F(Rendering, ALongTextShrinksOrWrapsAndABlankOneDrawsNothing)
{
    auto* label = load<Label>(R"(<Label x="100" y="50" width="150" height="200"><font_size>40</font_size>
        <text>MMM MMM MMM</text><text_color_style>green</text_color_style></Label>)");
    const Size natural = label->getTextSize();
    // Measuring a text must not rasterize its glyphs.
    EXPECT_EQ(engine::TextRenderer::getInstance().rasterizedGlyphCount(), 0u);

    const Rect shrunk = inked();
    EXPECT_NEAR(shrunk.width, 150, 4);
    EXPECT_NEAR(shrunk.center().y, 150, 4);
    // The text is more than twice as wide as its box, and shrinking keeps its proportions, so its
    // height falls below half as well.
    EXPECT_LT(shrunk.height, natural.height / 2);

    label->setLabelState(Label::LABEL_STATE_WORD_WRAP, true);
    // Wrapping replaces the shrinking: each "MMM" gets a line of its own at full size.
    EXPECT_NEAR(label->getTextSize().height, 3 * natural.height, 3);
    EXPECT_LE(inked().maxX(), 250);

    label->setText("I");
    label->setLabelState(Label::LABEL_STATE_RIGHT, true);
    EXPECT_NEAR(inked().maxX(), 246, 4);

    label->setText("  ");
    draw();
    // The label has no background style, so a text of blanks leaves nothing to send to the engine.
    EXPECT_EQ(engine::Graphics::getInstance().drawCallCount(), 0u);
}

TEST_F(Rendering, NodesAreDrawnBehindOrInFrontOfTheirWindow)
{
    struct Patch : engine::Node {
        void draw() override { engine::Graphics::getInstance().fillRect({0, 0, 30, 10}, {1, 1, 1, 1}); }
    };
    IWindow* window = load(R"(<Panel width="40" height="40" style="blue"/>)");
    // The reference made here is gone at the end of the statement, so the window must hold one of
    // its own to keep the node alive.
    window->addNode(engine::makeRef<Patch>().get(), IWindow::NODE_LAYER_FLAG_FRONT);
    window->addNode(engine::makeRef<Patch>().get(), IWindow::NODE_LAYER_FLAG_BACK, 0, {0, -15});
    draw();
    // The points fit a node origin in the middle of the window, at (20, 20), with y up. The front
    // patch then covers x 20 to 50 and y 10 to 20; the one behind, 15 lower, covers y 25 to 35 and
    // shows only right of the window's edge at 40.
    EXPECT_THAT(pixel({25, 15}), kWhite);
    EXPECT_THAT(pixel({25, 30}), kBlue);
    EXPECT_THAT(pixel({45, 30}), kWhite);
}

TEST_F(Rendering, AGridOfLabelledCellsTakesTwoDrawCalls)
{
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 20; ++column) {
            auto* cell = load<Label>(R"(<Label width="50" height="50" style="grid"><font_size>20</font_size></Label>)");
            cell->setPosition(static_cast<float>(column * 50), static_cast<float>(row * 50));
            cell->setInt(row * 20 + column);
        }
    }
    draw();
    // The 240 cells do not overlap, so all backgrounds can go out together and all digits after
    // them, though each cell by itself asks for a background and then a text.
    EXPECT_EQ(engine::Graphics::getInstance().drawCallCount(), 2u);
}

TEST_F(Rendering, MergingBatchesNeverChangesThePicture)
{
    // The seed is fixed, so a failure can be repeated. The windows overlap and are up to half
    // transparent, which makes a wrong order visible in the colours.
    std::mt19937 random(7);
    const auto upTo = [&random](uint32_t limit) { return static_cast<float>(random() % limit); };
    const std::array styles{"blue", "green", "grid", "auto", "null"};
    for (int i = 0; i < 400; ++i) {
        auto* label = screen->createChild<Label>();
        label->setPosition(upTo(1200), upTo(660));
        label->setSize(30 + upTo(80), 30 + upTo(40));
        label->setBgStyle(styles[random() % styles.size()]);
        label->setFontSize(30);
        label->setInt(i);
        label->setAlpha(1 - upTo(3) / 4);
    }
    draw();
    const engine::Image merged = screenshot();

    // A clip ends all batches, so this draws strictly in order.
    for (IWindow* label : screen->getChildren())
        label->setClipRect(Rect{-2000, -2000, 4000, 4000});
    draw();
    EXPECT_TRUE(screenshot() == merged);
}

/// Draws a batch of its own, as a widget that draws through the engine does.
struct BatchWindow : IWindow {
    void render(Point /*origin*/, IStyle::STATE /*state*/) override
    {
        // What earlier windows have queued must reach the screen before this batch does, or it
        // would land on top of it.
        UiRenderer::getInstance().flush();
        batch->draw(*UiResMgr::getInstance().findShaderProgram(UiResMgr::SHADER_NORMAL));
    }
    // Not owned, and read on each render without a check, so it must be set before the window is
    // first drawn.
    VertexCache* batch = nullptr;
};

/// A batch draws only what it was given, up to its last quad: none of its memory is read unwritten, so a batch that
/// has just been made draws as one that held the whole screen over and over before.
TEST_F(Rendering, ABatchDrawsWhatItWasGivenWhateverItsMemoryHeldBefore)
{
    using Vertex = VertexCache::VERTEX_ATTR_tag;
    engine::Texture& art = *resources.findPieceInfo("loose")->getTexture();
    // Turns a rectangle with y down into corners with y up for a screen 720 high, in the order
    // bottom left, bottom right, top left, top right.
    const auto quad = [](Rect rect) {
        const float bottom = 720 - rect.maxY();
        const float top = 720 - rect.y;
        return std::array<Vertex, 4>{{{{rect.x, bottom}, {0, 1}},
                                      {{rect.maxX(), bottom}, {1, 1}},
                                      {{rect.x, top}, {0, 0}},
                                      {{rect.maxX(), top}, {1, 0}}}};
    };
    const auto screenEverywhere = quad({0, 0, 1280, 720});

    VertexCache used;
    // Fills the batch until no quad fits, then a second time by its index count, so that both
    // kinds of memory hold quads as large as the screen. Any of them drawn later by mistake would
    // cover the picture.
    used.begin(art, Matrix(1));
    while (used.getQuadRoom() > 0)
        used.addQuads(screenEverywhere);
    used.reset();
    used.begin(art, Matrix(1));
    std::vector<uint16_t> everyIndex;
    while (everyIndex.size() < VertexCache::kMaxIndices)
        everyIndex.insert(everyIndex.end(), VertexCache::kQuadIndices.begin(), VertexCache::kQuadIndices.end());
    used.addVerts(screenEverywhere, everyIndex);
    used.reset();

    // Two squares made of a grid of three by three vertices, then quads one at a time until the batch is full.
    VertexCache fresh;
    for (VertexCache* batch : {&fresh, &used}) {
        batch->begin(art, Matrix(1));
        std::vector<Vertex> grid;
        for (const float row : {0.0f, 1.0f, 2.0f}) {
            for (const float column : {0.0f, 1.0f, 2.0f})
                grid.push_back({{20 + 32 * column, 700 - 32 * row}, {column / 2, row / 2}});
        }
        // Vertices 0 to 8 run row by row. The twelve indices draw the upper left and the lower
        // right square and leave out the other two, so the indices are not those of a plain row of
        // quads.
        batch->addVerts(grid, std::array<uint16_t, 12>{0, 1, 3, 3, 1, 4, 4, 5, 7, 7, 5, 8});
        // Sixty quads to a row, 20 apart and 16 wide. The division is between integers and gives
        // the row: i = 61 lands at x 40, y 140.
        for (int i = 0; batch->getQuadRoom() > 0; ++i)
            batch->addQuads(quad({i % 60 * 20.0f + 20, i / 60 * 20.0f + 120, 16, 16}));
    }

    auto* window = screen->createChild<BatchWindow>();
    window->batch = &fresh;
    draw();
    const engine::Image picture = screenshot();
    // The two squares spread the art of 32 over 64 pixels from (20, 20). Pixel 44 is 24 in, texel
    // 12, brown; 72 is 52 in, texel 26, green. (36, 68) is in a square that was left out, and (38,
    // 128) is in the gap between the first two small quads.
    EXPECT_THAT(pixel({44, 44}), kBrown);
    EXPECT_THAT(pixel({72, 72}), kGreen);
    EXPECT_THAT(pixel({36, 68}), kBlack);
    EXPECT_THAT(pixel({28, 128}), kBrown);
    EXPECT_THAT(pixel({38, 128}), kBlack);

    window->batch = &used;
    draw();
    EXPECT_TRUE(screenshot() == picture);
}

TEST_F(Rendering, AFreedImageAndALostContextComeBackTheSame)
{
    IWindow* label = load(R"(<Label width="99" height="50" style="grid"><text>Hi</text></Label>)");
    label->setAlpha(0.9f);
    draw();
    const engine::Image before = screenshot();
    const std::string freed = "free the texture " + (host.dataDirectory() / "art.png").string();

    for (const bool visible : {true, false}) {
        label->setVisible(visible);
        // While the label is shown its picture has to survive the recycling; once it is hidden the
        // texture goes. Showing the label again must load it anew.
        ui.recycleTextures();
        draw();
        EXPECT_EQ(host.logged(freed), !visible);
    }
    label->setVisible(true);
    draw();
    EXPECT_TRUE(screenshot() == before);

    gl.loseAndRecreate();
    // The engine's own objects have to be restored in the new context before anything is drawn in
    // it.
    engine::Director::getInstance().restoreContext();
    draw();
    EXPECT_TRUE(screenshot() == before);
}

TEST_F(Rendering, ALaterListChangesWhatIsOnTheScreen)
{
    load(R"(<Picture width="24" height="24"><piece_id>framed</piece_id></Picture>)");
    load(R"(<Panel x="100" width="50" height="50" style="grid"/>)");
    load(R"(<Panel x="200" width="50" height="50" style="green"/>)");
    draw();
    // The new "framed" takes the place of the old one under the same name. Windows loaded earlier
    // must follow, both the picture that names the piece and the grid style that is built from it.
    definePieces(R"(<Image id="theme" file_name="blue.png" width="64" height="64"/>)",
                 R"(<Piece id="framed" image_id="theme" x="30" y="30" width="24" height="24"/>)");
    resources.parseColorStyleFromXml(R"(<List><ColorStyle id="green"><normal value="FF8000"/></ColorStyle>
                                              <ColorStyle id="grid"/></List>)");
    draw();
    EXPECT_THAT(pixel({12, 12}), kBlue);
    EXPECT_THAT(pixel({125, 25}), kBlue) << "and a style of another kind cannot take the name";
    EXPECT_THAT(pixel({225, 25}), IsColor(255, 128, 0));
}

TEST_F(Rendering, ABackgroundLoadShowsWhenItEndsUnlessTheImageHasChanged)
{
    load(R"(<Panel width="50" height="50" style="auto"/>)");
    resources.setImageLoadingType("art", ImageInfo::LOADING_TYPE::ASYNCHRONOUS);
    draw();
    // The load of "art.png" is already under way when the image gets another file. Its result no
    // longer counts, so the first round stays black; that round's draw asks for "blue.png", which
    // the second round shows.
    definePieces(R"(<Image id="art" file_name="blue.png" width="32" height="32"/>)", "");
    for (const auto& color : {kBlack, kBlue}) {
        engine::TextureCache::getInstance().finishLoading();
        draw();
        EXPECT_THAT(pixel({25, 25}), color);
    }
}

TEST_F(Rendering, TheMasksLeaveTheirHolesClear)
{
    const Point corners[] = {{0, 0}, {400, 0}, {0, 400}, {400, 400}};
    const auto cover = engine::makeRef<engine::Texture>(filledImage(1, 1, {255, 255, 255, 255}));
    for (const auto& [name, atCorner] : {std::pair{"mask_circle", kWhite}, {"mask_retangle", kBlack}}) {
        // Both programs get the same values, so one set of points tells them apart. (240, 140) is
        // 40 off the centre both ways: about 56.6 away and outside a circle of 50, but inside a
        // rectangle reaching 55 across and 50 up. (200, 152) is 52 away and outside both.
        engine::ShaderProgram& program = *resources.findShaderProgram(name);
        program.setUniform("v_center", Point{200, 100});
        program.setUniform("f_radius", 50.0f);
        program.setUniform("f_maskWidth", 110.0f);
        program.setUniform("f_maskHeight", 100.0f);
        engine::Graphics::getInstance().beginFrame();
        engine::Graphics::getInstance().drawTriangleStrip(
            {program, cover.get()}, {{engine::kPositionSlot, 2, corners, sizeof(Point)}}, std::size(corners));
        EXPECT_THAT(pixelAt(240, 100), kBlack) << name;
        EXPECT_THAT(pixelAt(240, 140), atCorner) << name;
        EXPECT_THAT(pixelAt(200, 152), kWhite) << name;
    }
}

TEST_F(Rendering, BadListsAreRefusedAndBadRecordsSkipped)
{
    EXPECT_FALSE(resources.loadLists("nowhere"));
    EXPECT_FALSE(resources.parseImagePieceFromXml("", "<List><ImageList/></List>"));
    EXPECT_FALSE(resources.parseBitmapStyleFromXml("<List>"));

    // The list is accepted and its bad records are dropped: the image without a file takes piece
    // "a" with it, and "b" has no rectangle. "lost" is well formed, so its absent file comes to
    // light when the texture is needed.
    definePieces(R"(<Image/><Image id="a"/><Image id="lost" file_name="lost.png"/>)",
                 R"(<Piece/><Piece id="a" image_id="a" x="0" y="0" width="1" height="1"/><Piece id="b" image_id="art"/>
                    <Piece id="lost" image_id="lost" x="0" y="0" width="1" height="1"/>)");
    EXPECT_FALSE(resources.hasPieceInfo("a") || resources.hasPieceInfo("b"));
    EXPECT_TRUE(
        resources.parseBitmapStyleFromXml(R"(<L><BitmapStyle/><BitmapStyle id="b"><normal/></BitmapStyle></L>)"));
    EXPECT_TRUE(resources.parseNineGridStyleFromXml(
        R"(<L><NineGridStyle id="n"><normal piece_id="fill"/></NineGridStyle></L>)"));
    load(R"(<Panel style="b"><Picture style="n"><piece_id>lost</piece_id></Picture></Panel>)");
    draw();
    // The two styles were dropped for want of a piece and of grid limits, so looking them up
    // reports them as missing.
    EXPECT_THAT(takeMissingContent(), ElementsAre("style b", "style n", testing::EndsWith("lost.png")));
}

}  // namespace
