#include "engine/Graphics.h"
#include "engine/Node.h"
#include "engine/TextureCache.h"
#include "game/custom_controls/BgScrollContainer.h"
#include "game/custom_controls/ClipPanel.h"
#include "support/KeptFrameCheck.h"
#include "support/TestHost.h"
#include "support/UiTest.h"
#include "ui/IScreen.h"
#include "ui/ModalScreen.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/render/RenderRecord.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/ImageInfo.h"
#include "ui/resources/PieceInfo.h"
#include "ui/resources/UiResMgr.h"
#include "ui/timeline/ProgressBarATL.h"
#include "ui/timeline/RootTimeLine.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"
#include "ui/widgets/ScrollContainer.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/TabButton.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

namespace {

const auto kBlack = IsColor(0, 0, 0);
const auto kRed = IsColor(200, 0, 0);
const auto kGreen = IsColor(0, 200, 0);

/// Square styles and pieces of one colour each, "red" and "green", and "blue" on an image of its own.
struct KeptDrawing : UiTest {
    explicit KeptDrawing(int deviceWidth = 1280, int deviceHeight = 720) : UiTest(deviceWidth, deviceHeight)
    {
        for (const auto& [name, color] : {std::pair{"red", engine::Rgba8{200, 0, 0, 255}},
                                          {"green", engine::Rgba8{0, 200, 0, 255}},
                                          {"blue", engine::Rgba8{0, 0, 200, 255}}})
            savePng(filledImage(8, 8, color), host.dataDirectory() / (std::string(name) + ".png"));
        EXPECT_TRUE(resources.parseImagePieceFromXml(host.dataDirectory().string(), R"(<List><ImageList>
            <Image id="kept_red" file_name="red.png" width="8" height="8"/>
            <Image id="kept_green" file_name="green.png" width="8" height="8"/>
            <Image id="kept_blue" file_name="blue.png" width="8" height="8"/></ImageList><PieceList>
            <Piece id="red" image_id="kept_red" x="0" y="0" width="8" height="8"/>
            <Piece id="green" image_id="kept_green" x="0" y="0" width="8" height="8"/>
            <Piece id="blue" image_id="kept_blue" x="0" y="0" width="8" height="8"/></PieceList></List>)"));
        defineStyle("red", "red");
        defineStyle("green", "green");
        defineStyle("blue", "blue");
    }

    void defineStyle(const std::string& name, const std::string& piece)
    {
        EXPECT_TRUE(resources.parseBitmapStyleFromXml(R"(<List><BitmapStyle id=")" + name + R"("><normal piece_id=")" +
                                                      piece + R"("/></BitmapStyle></List>)"));
    }

    /// Draws often enough that the last frame is drawn from what the earlier ones kept.
    void drawKept(int frames = 3)
    {
        for (int frame = 0; frame < frames; ++frame)
            draw();
    }

    /// The same with the scene lifted by `lift` device pixels, as the engine lifts it over the soft keyboard.
    void drawKeptLifted(float lift)
    {
        for (int frame = 0; frame < 3; ++frame) {
            engine::Graphics::getInstance().beginFrame();
            const engine::MatrixStack::Scope scope(engine::Graphics::getInstance().modelView());
            engine::Graphics::getInstance().modelView().translate(0, lift);
            ui.systemRender();
        }
    }

    /// The last frame is what drawing every window afresh gives, pixel for pixel, in no more draw calls.
    void expectAsDrawnAfresh()
    {
        const engine::Image kept = screenshot();
        const uint32_t keptCalls = drawCalls();
        UiRenderer::getInstance().setKeeping(false);
        draw();
        UiRenderer::getInstance().setKeeping(true);
        EXPECT_TRUE(screenshot() == kept);
        EXPECT_LE(keptCalls, drawCalls());
    }

    /// The frame of a change just made, one drawn from what that frame and the next kept, and one drawn afresh after
    /// them, each with its draw calls.
    struct FramesOfAChange {
        engine::Image changed;
        engine::Image kept;
        engine::Image fresh;
        uint32_t changedCalls = 0;
        uint32_t keptCalls = 0;
        uint32_t freshCalls = 0;
    };
    FramesOfAChange drawFramesOfAChange()
    {
        FramesOfAChange frames;
        draw();
        frames.changed = screenshot();
        frames.changedCalls = drawCalls();
        drawKept();
        frames.kept = screenshot();
        frames.keptCalls = drawCalls();
        UiRenderer::getInstance().setKeeping(false);
        draw();
        UiRenderer::getInstance().setKeeping(true);
        frames.fresh = screenshot();
        frames.freshCalls = drawCalls();
        return frames;
    }

    /// After `change`, the frame that shows it and the frames after it are what drawing every window afresh gives,
    /// pixel for pixel and draw call for draw call.
    void expectChangeAsDrawnAfresh(const std::function<void()>& change)
    {
        change();
        const FramesOfAChange frames = drawFramesOfAChange();
        EXPECT_TRUE(frames.changed == frames.fresh) << "in the frame of the change";
        EXPECT_EQ(frames.changedCalls, frames.freshCalls) << "in the frame of the change";
        EXPECT_TRUE(frames.kept == frames.fresh);
        EXPECT_EQ(frames.keptCalls, frames.freshCalls);
    }

    static uint32_t drawCalls() { return engine::Graphics::getInstance().drawCallCount(); }

    /// The white pixels in `rect`, as drawn last.
    static int whiteIn(const Rect& rect)
    {
        const engine::Image image = screenshot();
        int count = 0;
        for (auto y = static_cast<int>(rect.y); y < static_cast<int>(rect.maxY()); ++y) {
            for (auto x = static_cast<int>(rect.x); x < static_cast<int>(rect.maxX()); ++x)
                count += image.at(x, y).g > 128 ? 1 : 0;
        }
        return count;
    }

    UiResMgr& resources = UiResMgr::getInstance();
};

struct Change {
    const char* name;
    const char* layout;
    std::function<void(IWindow&, KeptDrawing&)> change;
    Point probe;
    testing::Matcher<engine::Rgba8> before;
    testing::Matcher<engine::Rgba8> after;
};

IWindow& child(IWindow& window, int index = 0)
{
    return *window.getChild(index);
}

IWindow* addSquare(IWindow& parent, Point at, const char* style, float side = 50)
{
    IWindow* square = parent.createChild<Panel>();
    square->setPosition(at);
    square->setSize(side, side);
    square->setBgStyle(style);
    return square;
}

IWindow& scaled(IWindow& window, float scale)
{
    window.setScale(scale);
    return window;
}

IWindow& turned(IWindow& window, float rotation)
{
    window.setRotation(rotation);
    return window;
}

TEST_F(KeptDrawing, EachChangeShowsInTheNextFrame)
{
    constexpr auto kRedSquare = R"(<Panel width="50" height="50" style="red"/>)";
    constexpr auto kInPanel =
        R"(<Panel x="100" width="200" height="50"><Panel width="50" height="50" style="red"/></Panel>)";
    constexpr auto kPicture =
        R"(<Picture width="50" height="50"><piece_id>red</piece_id><scale_mode>stretch</scale_mode></Picture>)";
    const Change changes[] = {
        {"moved", kRedSquare, [](IWindow& w, auto&) { w.setPosition(100, 0); }, {125, 25}, kBlack, kRed},
        {"resized", kRedSquare, [](IWindow& w, auto&) { w.setSize(150, 50); }, {125, 25}, kBlack, kRed},
        {"its parent moved", kInPanel, [](IWindow& w, auto&) { w.setPosition(0, 0); }, {25, 25}, kBlack, kRed},
        {"scrolled", kInPanel, [](IWindow& w, auto&) { w.setScrollPosition(-100, 0); }, {225, 25}, kBlack, kRed},
        {"shifted", kInPanel, [](IWindow& w, auto&) { w.setOffsetPosition({-100, 0}); }, {25, 25}, kBlack, kRed},
        {"scaled", kRedSquare, [](IWindow& w, auto&) { w.setScale(2); }, {60, 25}, kBlack, kRed},
        {"turned", kRedSquare, [](IWindow& w, auto&) { w.setRotation(0.5f); }, {2, 2}, kRed, kBlack},
        {"hidden", kRedSquare, [](IWindow& w, auto&) { w.setVisible(false); }, {25, 25}, kRed, kBlack},
        {"shown",
         R"(<Panel width="50" height="50" style="red"><visible>false</visible></Panel>)",
         [](IWindow& w, auto&) { w.setVisible(true); },
         {25, 25},
         kBlack,
         kRed},
        {"transparent", kRedSquare, [](IWindow& w, auto&) { w.setAlpha(0); }, {25, 25}, kRed, kBlack},
        {"tinted in its parent",
         kInPanel,
         [](IWindow& w, auto&) { w.setTintColor({0.5f, 1, 1, 1}); },
         {125, 25},
         kRed,
         IsColor(100, 0, 0)},
        {"recoloured",
         kRedSquare,
         [](IWindow& w, auto&) { w.setColorTransform(Matrix({0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1})); },
         {25, 25},
         kRed,
         kGreen},
        {"given another style", kRedSquare, [](IWindow& w, auto&) { w.setBgStyle("green"); }, {25, 25}, kRed, kGreen},
        {"given another piece",
         kPicture,
         [](IWindow& w, auto&) { dynamic_cast<Picture&>(w).setPieceInfo("green"); },
         {25, 25},
         kRed,
         kGreen},
        {"disabled", kPicture, [](IWindow& w, auto&) { w.setEnable(false); }, {25, 25}, kRed, IsColor(60, 60, 60)},
        {"put on top",
         R"(<Panel><Panel width="50" height="50" style="red"/><Panel width="50" height="50" style="green"/></Panel>)",
         [](IWindow& w, auto&) { child(w).bringToTop(); },
         {25, 25},
         kGreen,
         kRed},
        {"clipped", kRedSquare, [](IWindow& w, auto&) { w.setClipRect(Rect{0, 0, 10, 10}); }, {25, 25}, kRed, kBlack},
        {"removed", kInPanel, [](IWindow& w, auto&) { w.removeAllChildren(); }, {125, 25}, kRed, kBlack},
        {"added",
         R"(<Panel x="100" width="200" height="50"/>)",
         [](IWindow& w, auto&) {
             w.createChild<Panel>()->setSize(50, 50);
             child(w).setBgStyle("red");
         },
         {125, 25},
         kBlack,
         kRed},
        // Last, as it changes the style for good.
        {"its style defined again",
         kRedSquare,
         [](IWindow&, KeptDrawing& test) { test.defineStyle("red", "green"); },
         {25, 25},
         kRed,
         kGreen},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        screen->removeAllChildren();
        IWindow* window = load(change.layout);
        drawKept();
        EXPECT_THAT(pixel(change.probe), change.before);
        change.change(*window, *this);
        draw();
        EXPECT_THAT(pixel(change.probe), change.after);
    }
}

TEST_F(KeptDrawing, AWindowThatChangesInEveryFrameShowsEachChange)
{
    IWindow* panel = load(R"(<Panel width="200" height="50"><Panel width="50" height="50" style="red"/>
        <Panel x="100" width="50" height="50" style="green"/></Panel>)");
    drawKept();
    for (int frame = 1; frame <= 3; ++frame) {
        panel->setBgStyle(frame % 2 == 1 ? "blue" : "null");
        draw();
    }
    panel->removeChild(panel->getChild(0));
    panel->setBgStyle("null");
    draw();
    EXPECT_THAT(pixel({25, 25}), kBlack);
    EXPECT_THAT(pixel({125, 25}), kGreen);
}

TEST_F(KeptDrawing, AWindowLeftWithoutChildrenShowsOnlyTheNextOne)
{
    // A clip panel draws afresh in every frame and keeps only which children it drew.
    for (const bool drawsAfresh : {true, false}) {
        SCOPED_TRACE(drawsAfresh ? "clip panel" : "panel");
        screen->removeAllChildren();
        IWindow* parent = drawsAfresh ? screen->createChild<ClipPanel>() : screen->createChild<Panel>();
        parent->setSize(300, 50);
        parent->createChild<Panel>()->setSize(50, 50);
        child(*parent).setBgStyle("red");
        drawKept();
        parent->removeAllChildren();
        drawKept();
        EXPECT_THAT(pixel({25, 25}), kBlack);
        IWindow* next = parent->createChild<Panel>();
        next->setSize(50, 50);
        next->setPosition(200, 0);
        next->setBgStyle("green");
        draw();
        EXPECT_THAT(pixel({25, 25}), kBlack);
        EXPECT_THAT(pixel({225, 25}), kGreen);
        drawKept();
        EXPECT_THAT(pixel({25, 25}), kBlack);
        EXPECT_THAT(pixel({225, 25}), kGreen);
    }
}

TEST_F(KeptDrawing, AWindowDrawnAfreshForWantOfRoomToKeepItIsNotReplayedAsItWas)
{
    // Enough windows to use up the records that one frame may begin, all before the one that matters.
    for (int i = 0; i < 80; ++i)
        load(R"(<Panel width="10" height="10" style="blue"/>)")
            ->setPosition(static_cast<float>(i % 40 * 10), static_cast<float>(i / 40 * 10 + 100));
    auto* panel = screen->createChild<ClipPanel>();
    panel->setSize(50, 50);
    panel->createChild<Panel>()->setSize(50, 50);
    child(*panel).setBgStyle("red");
    for (int frame = 0; frame < 4; ++frame)
        draw();
    EXPECT_THAT(pixel({25, 25}), kRed);
    // Every record is out of date now, and this frame makes most of them again, but not the square's.
    defineStyle("red", "green");
    draw();
    EXPECT_THAT(pixel({25, 25}), kGreen);
    draw();
    EXPECT_THAT(pixel({25, 25}), kGreen);
}

TEST_F(KeptDrawing, ANewTextShowsAndAPressShowsWhileItLasts)
{
    auto* label = load<Label>(R"(<Label width="100" height="50" style="red"><font_size>40</font_size></Label>)");
    drawKept();
    EXPECT_EQ(whiteIn({0, 0, 100, 50}), 0);
    label->setText("88");
    draw();
    EXPECT_GT(whiteIn({0, 0, 100, 50}), 20);

    load(R"(<Button x="200" width="50" height="50" style="red"/>)");
    resources.parseBitmapStyleFromXml(
        R"(<List><BitmapStyle id="pressed" auto_bitmap=""><normal piece_id="red"/></BitmapStyle></List>)");
    screen->getChild(1)->setBgStyle("pressed");
    drawKept();
    press({225, 25});
    drawKept();
    EXPECT_THAT(pixel({227, 27}), IsColor(255, 0, 0));
    release({225, 25});
    draw();
    EXPECT_THAT(pixel({225, 25}), kRed);
}

TEST_F(KeptDrawing, WhatIsOutOfSightIsNotDrawnUntilItComesBack)
{
    // The blue square takes a draw call of its own whenever it is drawn.
    load(R"(<Panel width="50" height="50" style="red"/>)");
    IWindow* away = load(R"(<Panel x="1400" width="50" height="50" style="blue"/>)");
    auto* list = load<ScrollContainer>(R"(<ScrollContainer y="100" width="100" height="100">
        <Panel y="150" width="50" height="50" style="blue"/></ScrollContainer>)");
    IWindow* clipped =
        load(R"(<Panel y="300" width="100" height="100"><Panel x="150" width="50" height="50" style="blue"/></Panel>)");
    clipped->setClipRect(Rect{0, 0, 100, 100});
    IWindow* hidden = load(R"(<Panel x="600" width="50" height="50" style="blue"><visible>false</visible></Panel>)");
    // A clip panel draws afresh in every frame, yet what it holds keeps its drawing.
    auto* panel = screen->createChild<ClipPanel>();
    panel->setPosition(200, 300);
    panel->setSize(100, 100);
    IWindow* inPanel = panel->createChild<Panel>();
    inPanel->setSize(50, 50);
    inPanel->setBgStyle("blue");
    inPanel->setPosition(0, 150);

    // The modal screen keeps a whole record, which held nothing in sight before.
    ModalScreen& modal = *ui.getModalScreen();
    modal.setVisible(true);
    IWindow* alone = modal.createChild<Panel>();
    alone->setSize(50, 50);
    alone->setBgStyle("blue");
    alone->setPosition(1400, 0);

    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"beside the screen", [&](bool back) { away->setPosition(back ? 1200 : 1400, 0); }},
        {"alone on the modal screen", [&](bool back) { alone->setPosition(back ? 1200 : 1400, 100); }},
        {"beyond a list's end", [&](bool back) { list->setScrollPosition(0, back ? 100 : 0); }},
        {"outside a clip", [&](bool back) { child(*clipped).setPosition(back ? 50 : 150, 0); }},
        {"outside a clip panel", [&](bool back) { inPanel->setPosition(0, back ? 60 : 150); }},
        {"hidden", [&](bool back) { hidden->setVisible(back); }},
    };
    drawKept();
    EXPECT_EQ(drawCalls(), 1u);
    for (const auto& [way, bringBack] : ways) {
        SCOPED_TRACE(way);
        bringBack(true);
        drawKept();
        EXPECT_EQ(drawCalls(), 2u);
        bringBack(false);
        drawKept();
        EXPECT_EQ(drawCalls(), 1u);
    }
    // A list row scrolled into sight shows where it should.
    list->setScrollPosition(0, 100);
    drawKept();
    EXPECT_THAT(pixel({25, 175}), IsColor(0, 0, 200));
}

TEST_F(KeptDrawing, AWindowUnderAMatrixIsNotDrawnOutOfSightAndComesBackAsItTurnedMeanwhile)
{
    // The red square takes a draw call; the blue one, on an image of its own, another whenever it is drawn.
    load(R"(<Panel width="50" height="50" style="red"/>)");
    Matrix shear(1);
    shear[1][0] = 0.3f;
    // Each puts a blue square at (10, 10) in `parent` under a matrix, and returns the window that has it.
    const std::pair<const char*, std::function<IWindow&(IWindow & parent)>> kinds[] = {
        {"scaled", [](IWindow& parent) -> IWindow& { return scaled(*addSquare(parent, {10, 10}, "blue"), 0.8f); }},
        {"turned", [](IWindow& parent) -> IWindow& { return turned(*addSquare(parent, {10, 10}, "blue"), 0.3f); }},
        {"sheared",
         [&shear](IWindow& parent) -> IWindow& {
             IWindow& square = *addSquare(parent, {10, 10}, "blue");
             square.setTransformMatrix(shear);
             return square;
         }},
        {"in a turned panel",
         [](IWindow& parent) -> IWindow& {
             IWindow& panel = turned(*addSquare(parent, {10, 10}, "null"), 0.3f);
             addSquare(panel, {}, "blue");
             return panel;
         }},
        {"turned in a scaled panel",
         [](IWindow& parent) -> IWindow& {
             IWindow& panel = scaled(*addSquare(parent, {10, 10}, "null"), 0.8f);
             return turned(*addSquare(panel, {}, "blue"), 0.3f);
         }},
    };
    // Each makes the parent of the kinds, at (100, 100) on the screen, and takes it out of sight or brings it back.
    using Leave = std::function<void(bool away)>;
    const std::pair<const char*, std::function<std::pair<IWindow*, Leave>()>> places[] = {
        {"beside the screen",
         [this] {
             IWindow* parent = addSquare(*screen, {100, 100}, "null", 100);
             return std::pair{parent, Leave([parent](bool away) { parent->setPosition(away ? 1400 : 100, 100); })};
         }},
        {"outside a clip panel",
         [this] {
             IWindow* panel = screen->createChild<ClipPanel>();
             panel->setPosition(100, 100);
             panel->setSize(100, 100);
             IWindow* parent = addSquare(*panel, {}, "null", 100);
             return std::pair{parent, Leave([parent](bool away) { parent->setPosition(0, away ? 150 : 0); })};
         }},
        {"moved away by a matrix alone",
         [this] {
             IWindow* parent = addSquare(*screen, {100, 100}, "null", 100);
             parent->setTransformMatrix(Matrix(1));
             return std::pair{parent, Leave([parent](bool away) {
                                  Matrix matrix(1);
                                  matrix[3][0] = away ? 1400 : 0;  // Moves it right.
                                  parent->setTransformMatrix(matrix);
                              })};
         }},
    };
    for (const auto& [place, make] : places) {
        for (const auto& [kind, put] : kinds) {
            SCOPED_TRACE(std::string(kind) + ", " + place);
            const auto [parent, leave] = make();
            IWindow& holder = *screen->getChild(1);
            IWindow& window = put(*parent);
            drawKept();
            EXPECT_EQ(drawCalls(), 2u);
            leave(true);
            drawKept();
            EXPECT_EQ(drawCalls(), 1u) << "out of sight, it is not drawn";
            // It goes on turning while out of sight, and nothing else about it changes.
            runAction(this, act::rotateBy(&window, 1, 0.5f));
            int framesDrawingIt = 0;
            for (int frame = 0; frame < 40; ++frame) {
                step();
                draw();
                framesDrawingIt += drawCalls() > 1 ? 1 : 0;
            }
            EXPECT_EQ(framesDrawingIt, 0);
            leave(false);
            draw();
            EXPECT_THAT(pixel({135, 135}), IsColor(0, 0, 200));
            expectAsDrawnAfresh();
            holder.removeFromParent();
        }
    }
}

TEST_F(KeptDrawing, AWindowThatItsParentsMatrixPutOutOfSightComesBackWithTheMatrixAlone)
{
    load(R"(<Panel width="50" height="50" style="red"/>)");
    // The matrix puts the panel, and the blue square in it, beside the screen while the panel keeps what it draws.
    IWindow* panel = addSquare(*screen, {100, 100}, "null", 100);
    const auto moveRight = [panel](float by) {
        Matrix matrix(1);
        matrix[3][0] = by;
        panel->setTransformMatrix(matrix);
    };
    moveRight(1400);
    addSquare(*panel, {10, 10}, "blue");
    drawKept();
    EXPECT_EQ(drawCalls(), 1u);
    moveRight(0);
    draw();
    EXPECT_THAT(pixel({35 + 100, 35 + 100}), IsColor(0, 0, 200));
    expectAsDrawnAfresh();
}

TEST_F(KeptDrawing, AWindowUnderMatricesComesIntoSightAndLeavesItWithEachMatrixThatMovesIt)
{
    // The red square takes a draw call, lifted or not; the blue one, on an image of its own, another whenever it is
    // drawn.
    load(R"(<Panel y="300" width="50" height="50" style="red"/>)");
    float lift = 0;
    const auto moveRight = [](IWindow& window, float by) {
        Matrix matrix(1);
        matrix[3][0] = by;
        window.setTransformMatrix(matrix);
    };
    const std::pair<const char*, std::function<IWindow&(IWindow&)>> kinds[] = {
        {"scaled", [](IWindow& window) -> IWindow& { return scaled(window, 0.8f); }},
        {"turned", [](IWindow& window) -> IWindow& { return turned(window, 0.3f); }},
    };
    // Each takes a blue square with a matrix of its own, in a panel with one, out of sight or brings it back. Lifted by
    // 100 pixels, it lies at the top of the device, which the scene's matrix as it was before would put it beyond:
    // lifted by 100 more, it lies beyond.
    const std::pair<const char*, std::function<void(IWindow & panel, IWindow & square, bool away)>> ways[] = {
        {"the scene moves", [&](IWindow&, IWindow&, bool away) { lift = away ? 200 : 100; }},
        {"its own matrix", [&](IWindow&, IWindow& square, bool away) { moveRight(square, away ? 2000 : 0); }},
        {"its parent's matrix", [&](IWindow& panel, IWindow&, bool away) { moveRight(panel, away ? 1400 : 0); }},
    };
    for (const auto& [way, leave] : ways) {
        for (const auto& [kind, make] : kinds) {
            SCOPED_TRACE(std::string(kind) + ", " + way);
            IWindow* panel = addSquare(*screen, {100, 100}, "null", 100);
            moveRight(*panel, 0);
            IWindow& square = make(*addSquare(*panel, {10, 10}, "blue"));
            moveRight(square, 0);
            drawKept();
            EXPECT_EQ(drawCalls(), 2u) << "where it was made";
            for (const bool away : {true, false, true, false}) {
                leave(*panel, square, away);
                drawKeptLifted(lift);
                EXPECT_EQ(drawCalls(), away ? 1u : 2u) << (away ? "away" : "back");
            }
            EXPECT_THAT(pixel({135, 135 - lift}), IsColor(0, 0, 200));
            panel->removeFromParent();
            lift = 0;
        }
    }
}

TEST_F(KeptDrawing, WhatChangesOutOfSightShowsTheChangeWhenItComesBack)
{
    auto* list = load<ScrollContainer>(R"(<ScrollContainer width="100" height="100">
        <Panel y="150" width="50" height="50" style="red"/></ScrollContainer>)");
    IWindow* away = load(R"(<Panel x="1400" y="200" width="50" height="50" style="red"/>)");
    IWindow* clipped =
        load(R"(<Panel y="300" width="100" height="100"><Panel x="150" width="50" height="50" style="red"/></Panel>)");
    clipped->setClipRect(Rect{0, 0, 100, 100});
    auto* panel = screen->createChild<ClipPanel>();
    panel->setPosition(200, 0);
    panel->setSize(100, 100);
    IWindow* inPanel = panel->createChild<Panel>();
    inPanel->setSize(50, 50);
    inPanel->setBgStyle("red");
    inPanel->setPosition(0, 150);
    IWindow* grown = load(R"(<Panel x="400" width="100" height="100"><Panel x="1400" width="50" height="50"
        style="red"/></Panel>)");
    grown->setScale(0.5f);

    struct Way {
        const char* name;
        IWindow& window;
        std::function<void()> bringBack;
        Point probe;
    };
    const Way ways[] = {
        {"in a list", child(*list), [&] { list->setScrollPosition(0, 150); }, {25, 25}},
        {"beside the screen", *away, [&] { away->setPosition(1200, 200); }, {1225, 225}},
        {"outside a clip", child(*clipped), [&] { child(*clipped).setPosition(0, 0); }, {25, 325}},
        {"outside a clip panel", *inPanel, [&] { inPanel->setPosition(0, 0); }, {225, 25}},
        {"in a scaled window", child(*grown), [&] { child(*grown).setPosition(0, 0); }, {437, 37}},
    };
    drawKept();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.window.setBgStyle("green");
        drawKept();
        way.bringBack();
        drawKept();
        EXPECT_THAT(pixel(way.probe), kGreen);
    }
}

struct RenderCount {
    int renders = 0;
};

/// A window that keeps its drawing like the library's own, and counts how often it is asked to draw.
template <class Window>
struct Counted : Window, RenderCount {
    [[nodiscard]] bool retainsDrawing() const override { return true; }
    void render(Point origin, IStyle::STATE state) override
    {
        ++renders;
        Window::render(origin, state);
    }
};
using CountedPanel = Counted<Panel>;

/// Draws its children while `chosen`, which, against the rule, invalidates nothing: kept, it goes by its last choice.
struct ChoosingPanel : Panel {
    [[nodiscard]] bool choosesChild(const IWindow& /*child*/, Point /*origin*/) const override { return chosen; }
    bool chosen = true;
};

TEST_F(KeptDrawing, WithKeepingOffEveryWindowDrawsInEveryFrame)
{
    auto* clipPanel = screen->createChild<ClipPanel>();
    clipPanel->setSize(100, 100);
    auto* chooser = screen->createChild<ChoosingPanel>();
    chooser->setPosition(200, 0);
    const std::pair<IWindow*, Point> places[] = {
        {screen.get(), {0, 0}}, {screen.get(), {1400, 0}}, {clipPanel, {0, 150}}, {chooser, {0, 0}}};
    std::vector<CountedPanel*> panels;
    for (const auto& [parent, position] : places) {
        panels.push_back(parent->createChild<CountedPanel>());
        panels.back()->setSize(50, 50);
        panels.back()->setPosition(position);
        panels.back()->setBgStyle("blue");
    }
    const auto rendersOver = [&](int frames) {
        for (CountedPanel* panel : panels)
            panel->renders = 0;
        for (int frame = 0; frame < frames; ++frame)
            draw();
        std::vector<int> renders;
        for (const CountedPanel* panel : panels)
            renders.push_back(panel->renders);
        return renders;
    };
    drawKept();
    EXPECT_THAT(rendersOver(3), testing::ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(drawCalls(), 1u);

    UiRenderer::getInstance().setKeeping(false);
    draw();
    chooser->chosen = false;
    EXPECT_THAT(rendersOver(3), testing::ElementsAre(3, 3, 3, 0));
    EXPECT_EQ(drawCalls(), 2u) << "what lies out of sight is drawn too";
    EXPECT_THAT(pixel({25, 25}), IsColor(0, 0, 200));

    UiRenderer::getInstance().setKeeping(true);
    rendersOver(3);
    EXPECT_THAT(rendersOver(3), testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(KeptDrawing, WhatChangesInAWindowThatIsNotShownMakesNothingAboveItDrawAgain)
{
    // As in the event centre: kept panels over pages, of which one is shown, and a pulsing button on another.
    auto* centre = screen->createChild<CountedPanel>();
    centre->setSize(400, 200);
    auto* pages = centre->createChild<CountedPanel>();
    pages->setSize(400, 200);
    addSquare(*pages, {0, 0}, "red", 100);
    IWindow* page = addSquare(*pages, {200, 0}, "null", 100);
    IWindow* button = addSquare(*page, {10, 10}, "green");
    auto* label = button->createChild<Label>();
    label->setSize(50, 50);
    label->setFontSize(24);
    const std::pair<const char*, std::function<void(bool)>> hidings[] = {
        {"its page hidden", [&](bool hidden) { page->setVisible(!hidden); }},
        {"its page transparent", [&](bool hidden) { page->setAlpha(hidden ? 0 : 1); }},
        {"hidden itself", [&](bool hidden) { button->setVisible(!hidden); }},
        {"transparent itself", [&](bool hidden) { button->setAlpha(hidden ? 0 : 1); }},
    };
    for (const auto& [hiding, hide] : hidings) {
        SCOPED_TRACE(hiding);
        label->setInt(0);
        drawKept();
        hide(true);
        drawKept();
        EXPECT_THAT(pixel({215, 15}), kBlack);
        const int renders = centre->renders + pages->renders;
        for (int frame = 1; frame <= 4; ++frame) {
            button->setTintColor({1, frame % 2 == 0 ? 1.0f : 0.5f, 1, button->getAlpha()});
            label->setInt(frame);
            draw();
        }
        EXPECT_EQ(centre->renders + pages->renders, renders) << "the pulse stays below the window not shown";
        hide(false);
        draw();
        EXPECT_THAT(pixel({215, 15}), IsColor(0, 200, 0)) << "shown as it is now";
        EXPECT_GT(whiteIn(Rect{210, 10, 50, 50}), 0) << "with its number";
        expectAsDrawnAfresh();
    }
}

/// Draws afresh in every frame, as the game's own classes do, and counts how often it draws.
struct OwnCountedPanel : CountedPanel {
    [[nodiscard]] bool retainsDrawing() const override { return false; }
    /// As a class that draws afresh may: it is drawn afresh wherever it is drawn at all.
    void setBgStyleQuietly(std::string_view name) { m_bgStyle = UiResMgr::getInstance().findGraphicsStyle(name); }
};

/// A node that counts how often it is drawn.
struct CountedNode : engine::Node {
    void draw() override { ++draws; }
    int draws = 0;
};

/// A clip panel of 200 by 200 at `at`, which draws afresh, as the game's bars do.
IWindow* addClipPanel(IWindow& parent, Point at)
{
    IWindow* panel = parent.createChild<ClipPanel>();
    panel->setSize(200, 200);
    panel->setPosition(at);
    return panel;
}

TEST_F(KeptDrawing, AWindowOfAnyKindInsideAClipThatShowsNothingIsNotDrawn)
{
    // What makes a window draw afresh in every frame while it is in sight.
    const std::pair<const char*, std::function<void(IWindow&)>> kinds[] = {
        {"of a class of its own", {}},
        {"scaled", [](IWindow& window) { window.setScale(0.8f); }},
        {"turned", [](IWindow& window) { window.setRotation(0.1f); }},
        {"sheared",
         [](IWindow& window) {
             Matrix shear(1);
             shear[1][0] = 0.1f;
             window.setTransformMatrix(shear);
         }},
    };
    // Each makes the window's parent at (100, 100), and takes the clip round it out of sight or brings it back.
    struct Holder {
        IWindow* parent;
        std::function<void(bool away)> leave;
    };
    const std::pair<const char*, std::function<Holder()>> holders[] = {
        {"a clip panel that leaves the screen",
         [&] {
             IWindow* panel = screen->createChild<ClipPanel>();
             panel->setSize(200, 200);
             return Holder{panel, [panel](bool away) { panel->setPosition(away ? 1400 : 100, 100); }};
         }},
        {"a list that goes below the screen",
         [&] {
             IWindow* panel = addSquare(*screen, {}, "null", 200);
             IWindow* list = panel->createChild<ScrollContainer>();
             list->setSize(200, 200);
             return Holder{list, [panel](bool away) { panel->setPosition(100, away ? 800 : 100); }};
         }},
        {"a bar that shows nothing of its fill",
         [&] {
             IWindow* bar = screen->createChild<ClipPanel>();
             bar->setPosition(100, 100);
             bar->setSize(200, 200);
             return Holder{bar, [bar](bool away) { bar->setClipRect(Rect{0, 0, away ? 0.0f : 200.0f, 200}); }};
         }},
        {"a clip that meets none of the clip round it",
         [&] {
             IWindow* outer = screen->createChild<ClipPanel>();
             outer->setSize(300, 300);
             IWindow* inner = outer->createChild<Panel>();
             inner->setSize(200, 200);
             inner->setClipRect(Rect{0, 0, 200, 200});
             return Holder{inner, [outer, inner](bool away) {
                               outer->setPosition(100, 100);
                               inner->setPosition(away ? 400 : 0, 0);
                           }};
         }},
    };
    const auto rendersOver = [this](const CountedPanel& panel) {
        const int before = panel.renders;
        drawKept();
        return panel.renders - before;
    };
    for (const auto& [kind, make] : kinds) {
        for (const auto& [place, hold] : holders) {
            SCOPED_TRACE(std::string(kind) + " in " + place);
            const Holder holder = hold();
            holder.leave(false);
            auto* window = holder.parent->createChild<OwnCountedPanel>();
            window->setPosition(10, 10);
            window->setSize(50, 50);
            window->setBgStyle("blue");
            if (make)
                make(*window);
            drawKept();
            EXPECT_EQ(rendersOver(*window), 3) << "in sight, it draws in every frame";
            holder.leave(true);
            draw();
            EXPECT_EQ(rendersOver(*window), 0);
            window->setBgStyleQuietly("green");
            holder.leave(false);
            draw();
            EXPECT_THAT(pixel({135, 135}), kGreen) << "what it draws now, though it said nothing";
            expectAsDrawnAfresh();
            screen->removeAllChildren();
        }
    }

    // A node moves on only while it is drawn, so its window is drawn out of sight as well.
    const auto node = engine::makeRef<CountedNode>();
    IWindow* panel = addClipPanel(*screen, {1400, 0});
    addSquare(*panel, {10, 10}, "blue")->addNode(node.get(), IWindow::NODE_LAYER_FLAG_FRONT);
    drawKept();
    EXPECT_EQ(node->draws, 3);
}

TEST_F(KeptDrawing, AWindowInsideAClipThatShowsNothingKeepsItsImagesWhenTexturesAreRecycled)
{
    // Still on its screen, it is drawn in the frame that lets go of the images no window draws.
    IWindow* panel = addClipPanel(*screen, {1400, 0});
    addSquare(*panel, {10, 10}, "blue");
    drawKept();
    ui.recycleTextures();
    draw();
    EXPECT_FALSE(host.logged("free the texture " + (host.dataDirectory() / "blue.png").string()));
    panel->setPosition(100, 0);
    draw();
    EXPECT_THAT(pixel({135, 35}), IsColor(0, 0, 200));
}

TEST_F(KeptDrawing, AWindowInsideAClipThatShowsNothingIsDrawnWhenItMustWhereverTheEpochHasGot)
{
    UiRenderer& renderer = UiRenderer::getInstance();
    constexpr uint64_t kLowBitsRound = uint64_t{1} << 32;
    const auto node = engine::makeRef<CountedNode>();
    IWindow* panel = addClipPanel(*screen, {100, 0});
    addSquare(*panel, {10, 10}, "blue")->addNode(node.get(), IWindow::NODE_LAYER_FLAG_FRONT);
    drawKept();

    // Its clip shuts at an epoch whose low bits are those of one that has never been: its node is drawn all the same.
    renderer.invalidateRecords(kLowBitsRound - renderer.getEpoch() % kLowBitsRound);
    panel->setPosition(1400, 0);
    const int drawsBefore = node->draws;
    drawKept();
    EXPECT_EQ(node->draws - drawsBefore, 3);

    // The frame that lets go of the images that no window draws comes as many epochs after the last as its low bits
    // count: the square is drawn in it.
    addSquare(*panel, {100, 100}, "green");
    drawKept();
    renderer.invalidateRecords(kLowBitsRound - 1);
    ui.recycleTextures();
    draw();
    EXPECT_FALSE(host.logged("free the texture " + (host.dataDirectory() / "green.png").string()));
}

TEST_F(KeptDrawing, NothingIsInSightInsideAClipThatShowsNothing)
{
    draw();
    // In the scene, y up: the design's rows 100 to 150.
    const auto across = [](float left, float right) { return Bounds{{left, 570}, {right, 620}}; };
    const struct {
        const char* clip;
        Rect rect;
        Bounds bounds;
        bool inSight;
    } rows[] = {
        {"of no width", {100, 100, 0, 50}, across(100, 300), false},
        {"of no height", {100, 100, 200, 0}, across(100, 300), false},
        {"beside the screen, under a triangle that reaches over both", {1400, 100, 200, 50}, across(1200, 1500), false},
        {"round the triangle", {100, 100, 200, 50}, across(150, 250), true},
        {"half a pixel beside the triangle", {100, 100, 200, 50}, across(300.5f, 400), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clip);
        ASSERT_TRUE(ui.pushClipInfo({true, row.rect}));
        EXPECT_EQ(ui.isInSight(row.bounds), row.inSight);
        ui.popClipInfo();
    }
}

TEST_F(KeptDrawing, ABarThatShowsNothingOfItsFillDrawsAsAFreshFrameWouldAsItFills)
{
    // A clip panel draws afresh, as the game's bars do, and shows as much of its fill as its clip lets through.
    ASSERT_TRUE(UiRenderer::canWatch());
    KeptFrameCheck check;
    auto* bar = screen->createChild<ClipPanel>();
    bar->setPosition(100, 100);
    bar->setSize(200, 50);
    bar->setClipRect(Rect{0, 0, 0, 50});
    // Under a matrix too, where what is queued is not measured against the clip.
    addSquare(*bar, {}, "red")->setScale(0.8f);
    addSquare(*bar, {}, "blue", 200);
    drawKept(5);
    EXPECT_THAT(pixel({105, 125}), kBlack);
    bar->setClipRect(Rect{0, 0, 100, 50});
    drawKept();
    EXPECT_THAT(pixel({195, 125}), IsColor(0, 0, 200));
    EXPECT_THAT(pixel({205, 125}), kBlack);
    EXPECT_THAT(check.takeFindings(), testing::IsEmpty());
    EXPECT_GT(check.getFramesCompared(), 6);
}

// The pictures drawn afresh come from the same tests as the kept ones, so each fixture that draws must read the switch.
TEST(DrawingAfresh, EveryFixtureThatDrawsReadsTheSwitchFromTheEnvironment)
{
    const char* const outside = std::getenv("LOTTAROO_DRAW_AFRESH");
    const std::optional<std::string> switchBefore = outside ? std::optional<std::string>(outside) : std::nullopt;
    const bool keepingBefore = UiRenderer::getInstance().isKeeping();
    const std::pair<const char*, bool> settings[] = {{nullptr, true}, {"0", true}, {"1", false}};
    for (const auto& [value, keeps] : settings) {
        SCOPED_TRACE(value ? value : "unset");
        if (value)
            setenv("LOTTAROO_DRAW_AFRESH", value, 1);
        else
            unsetenv("LOTTAROO_DRAW_AFRESH");
        UiRenderer::getInstance().setKeeping(!keeps);
        {
            const UiRig rig;
            EXPECT_EQ(UiRenderer::getInstance().isKeeping(), keeps) << "UiRig";
        }
        UiRenderer::getInstance().setKeeping(!keeps);
        const TestHost host;
        EXPECT_EQ(UiRenderer::getInstance().isKeeping(), keeps) << "TestHost";
    }
    // The tests that run after this one in the same process draw as the switch says.
    if (switchBefore)
        setenv("LOTTAROO_DRAW_AFRESH", switchBefore->c_str(), 1);
    else
        unsetenv("LOTTAROO_DRAW_AFRESH");
    UiRenderer::getInstance().setKeeping(keepingBefore);
}

/// A screen of numbered squares in rows, as long lists and boards are, with a list of numbers below them.
struct KeptBoard : KeptDrawing {
    static constexpr int kCells = 40;

    KeptBoard()
    {
        for (int cell = 0; cell < kCells; ++cell) {
            IWindow* square = load(R"(<Panel width="50" height="50" style="red"><Label width="50" height="50">
                <font_size>24</font_size><text_align>center</text_align></Label></Panel>)");
            square->setPosition(static_cast<float>(cell % 20 * 50), static_cast<float>(cell / 20 * 50));
            if (cell % 3 == 0)
                square->setBgStyle("green");
            labels.push_back(&dynamic_cast<Label&>(child(*square)));
            labels.back()->setInt(cell);
        }
        list = load<ScrollContainer>(R"(<ScrollContainer y="200" width="200" height="50"/>)");
        fillRow(*list);
        list->updateContainer();
    }

    static void fillRow(IWindow& holder)
    {
        for (int cell = 0; cell < 6; ++cell) {
            auto* label = holder.createChild<Label>();
            label->setPosition(static_cast<float>(cell * 50), 0);
            label->setSize(50, 50);
            label->setFontSize(24);
            label->setBgStyle("red");
            label->setInt(cell);
        }
    }

    IWindow* square(int cell) const { return labels[static_cast<size_t>(cell)]->getParent(); }

    /// Applies each change in turn to a screen that is drawn from what it kept, where its batches went before, and
    /// compares the next frame with one drawn afresh, and again once what keeps the change has taken it in.
    void expectEachAsDrawnAfresh(std::span<const std::pair<const char*, std::function<void()>>> changes)
    {
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(name);
            // Drawing afresh to compare has every window keep its drawing anew.
            drawKept(10);
            change();
            draw();
            expectAsDrawnAfresh();
            drawKept(10);
            expectAsDrawnAfresh();
        }
    }

    std::vector<Label*> labels;
    ScrollContainer* list = nullptr;
};

Label& labelIn(IWindow& holder, int index)
{
    return dynamic_cast<Label&>(*holder.getChild(index));
}

TEST_F(KeptBoard, AChangeBelowAKeptScreenDrawsAsAFreshFrameWould)
{
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the first square takes another image", [&] { square(0)->setBgStyle("blue"); }},
        {"a number gains digits", [&] { labels[5]->setText("888"); }},
        {"it loses them all", [&] { labels[5]->setText(""); }},
        {"two change at once", [&] { labels[2]->setInt(77), labels[33]->setText("5"); }},
        {"a square leaves the screen", [&] { square(7)->setPosition(1400, 0); }},
        {"it comes back elsewhere", [&] { square(7)->setPosition(1000, 100); }},
        {"a text grows over the squares drawn after it",
         [&] {
             labels[25]->setSize(150, 50);
             labels[25]->setText("8888");
         }},
        {"a square moves over its neighbour, which lies on top", [&] { square(10)->setPosition(525, 0); }},
        {"then it is put on top", [&] { square(10)->bringToTop(); }},
        {"a square is hidden", [&] { square(12)->setVisible(false); }},
        {"and shown", [&] { square(12)->setVisible(true); }},
        {"a square takes a clip", [&] { square(30)->setClipRect(Rect{0, 0, 25, 50}); }},
        {"a number in a list grows", [&] { labelIn(*list, 1).setText("888"); }},
        {"the list scrolls", [&] { list->setScrollPosition(75, 0); }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptBoard, AChangeOnAScreenWithNoClipAfterItDrawsAsAFreshFrameWould)
{
    // The list's clip ends what has to be checked after a change. Without it, the batches of every square after the
    // changed one are checked against what was drawn again, most squares at a glance.
    screen->removeChild(list);
    list = nullptr;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a number gains digits", [&] { labels[5]->setText("888"); }},
        {"a text grows over the squares drawn after it",
         [&] {
             labels[25]->setSize(150, 50);
             labels[25]->setText("8888");
         }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptBoard, AChangeBesideAWindowThatDrawsAfreshDrawsAsAFreshFrameWould)
{
    // A clip panel draws afresh in every frame, yet what it holds keeps its drawing.
    auto* panel = screen->createChild<ClipPanel>();
    panel->setPosition(300, 200);
    panel->setSize(100, 50);
    fillRow(*panel);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a number in the clip panel grows", [&] { labelIn(*panel, 1).setText("2222"); }},
        {"one comes into its clip", [&] { labelIn(*panel, 4).setPosition(75, 0); }},
        {"a number beside it gains digits", [&] { labels[5]->setText("888"); }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptBoard, AClipThatGoesAwayLeavesWhatWasDrawnBeforeItUnderWhatComesAfter)
{
    // While the clip is there, the batches are drawn where it begins and ends: the square after it lay in a batch
    // of its own, over the number before. Without the clip, those batches are still open when it comes.
    auto* number = screen->createChild<Label>();
    number->setPosition(600, 300);
    number->setSize(50, 50);
    number->setFontSize(24);
    number->setBgStyle("red");
    number->setInt(8);
    IWindow* holder = load(R"(<Panel y="400" width="200" height="50"><Panel width="50" height="50" style="red"/>
        <Panel x="100" width="50" height="50" style="red"/></Panel>)");
    holder->getChild(0)->setClipRect(Rect{0, 0, 25, 50});
    load(R"(<Panel x="600" y="300" width="50" height="50" style="red"/>)");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the clipped square is hidden", [&] { holder->getChild(0)->setVisible(false); }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptBoard, GridsAndEveryColourMatrixDrawAsAFreshFrameWouldOnceKept)
{
    // A grid's triangles are a list of their own, with an odd number of indices, where pictures and texts are quads;
    // a colour matrix may be the identity, a tint or any other. Each change is kept in the frames after it, and
    // drawn from what was kept when the next is compared.
    engine::Image art(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool rim = std::min({x, y, 11 - x, 11 - y}) < 3;
            art.at(x, y) = rim ? engine::Rgba8{0, 200, 0, 255} : engine::Rgba8{200, 0, 0, 255};
        }
    }
    savePng(art, host.dataDirectory() / "framed.png");
    ASSERT_TRUE(resources.parseImagePieceFromXml(host.dataDirectory().string(), R"(<List><ImageList>
        <Image id="kept_framed" file_name="framed.png" width="12" height="12"/></ImageList><PieceList>
        <Piece id="framed" image_id="kept_framed" x="0" y="0" width="12" height="12"/></PieceList></List>)"));
    ASSERT_TRUE(resources.parseNineGridStyleFromXml(R"(<List>
        <NineGridStyle id="grid"><normal piece_id="framed" min_x="3" min_y="3" max_x="9" max_y="9"/></NineGridStyle>
        <NineGridStyle id="column"><normal piece_id="framed" min_y="3" max_y="9"/></NineGridStyle></List>)"));
    for (int cell = 0; cell < kCells; ++cell) {
        if (cell % 4 != 0)
            square(cell)->setBgStyle(cell % 4 == 1 ? "grid" : "column");
    }
    auto* picture = load<Picture>(R"(<Picture x="1100" width="50" height="50"><piece_id>framed</piece_id>
        <scale_mode>stretch</scale_mode></Picture>)");
    const Matrix swapped({0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    // Ones on the diagonal, as the identity has, and blue added.
    const Matrix bluer({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0.5f, 1});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the number on a grid gains digits", [&] { labels[5]->setText("888"); }},
        {"a picture becomes a grid", [&] { square(8)->setBgStyle("grid"); }},
        {"a grid becomes a picture", [&] { square(9)->setBgStyle("red"); }},
        {"a picture is greyed", [&] { picture->setEnable(false); }},
        {"a grid is recoloured", [&] { square(13)->setColorTransform(swapped); }},
        {"a grid is recoloured with the identity's diagonal", [&] { square(21)->setColorTransform(bluer); }},
        {"a grid is tinted", [&] { square(14)->setTintColor({0.5f, 1, 1, 1}); }},
        {"two grids change at once", [&] { square(17)->setBgStyle("column"), square(30)->setBgStyle("grid"); }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptDrawing, ARecordGivesBackEachColourMatrixBitForBitWithTheTrianglesAfterIt)
{
    // Batches match colour matrices by their bits, so a negative zero is no zero, and a float that compares unequal
    // to itself is still the same float.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const auto with = [](std::initializer_list<std::tuple<int, int, float>> floats) {
        Matrix matrix(1);
        for (const auto& [column, row, value] : floats)
            matrix[column][row] = value;
        return matrix;
    };
    const std::pair<const char*, Matrix> matrices[] = {
        {"the identity", Matrix(1)},
        {"a tint", with({{0, 0, 0.5f}})},
        {"half alpha", with({{3, 3, 0.5f}})},
        {"a negative zero on the diagonal", with({{2, 2, -0.0f}})},
        {"a negative zero elsewhere", with({{1, 0, -0.0f}})},
        {"a negative zero where a colour is added", with({{3, 2, -0.0f}})},
        {"not a number on the diagonal", with({{1, 1, nan}})},
        {"not a number elsewhere", with({{0, 3, nan}})},
        {"a denormal elsewhere", with({{2, 1, tiny}})},
        {"blue added", with({{3, 2, 0.5f}})},
    };
    engine::Texture texture(engine::Image(1, 1));
    const std::array<RenderRecord::Vertex, 4> quad{
        {{{1, 2}, {0, 0}}, {{3, 4}, {1, 0}}, {{5, 6}, {0, 1}}, {{7, 8}, {1, 1}}}};
    for (const auto& [name, matrix] : matrices) {
        SCOPED_TRACE(name);
        RenderRecord record;
        record.begin({}, true);
        record.addTriangles(texture, matrix, {{1, 2}, {7, 8}});
        record.addPrimitive(quad, VertexCache::kQuadIndices);
        ASSERT_EQ(record.getOpCount(), 1u);
        const auto& op = static_cast<const RenderRecord::TrianglesOp&>(*record.getOps().begin());
        Matrix scratch;
        EXPECT_EQ(std::memcmp(&op.getMatrix(scratch), &matrix, sizeof(Matrix)), 0);
        ASSERT_EQ(op.getVertices().size(), quad.size());
        EXPECT_EQ(std::memcmp(op.getVertices().data(), quad.data(), sizeof(quad)), 0);
        EXPECT_EQ(op.size, record.getEnd()) << "the op holds what follows it, and no more";
    }
}

TEST_F(KeptDrawing, AChildPartOfAScreenThatComesToHoldNothingGivesItsRoomBack)
{
    // A row of a long list that leaves sight draws nothing from then on: were its room kept, every frame of the screen
    // would step over the room of every row that ever drew.
    engine::Texture texture(engine::Image(1, 1));
    const std::array<RenderRecord::Vertex, 4> quad{
        {{{1, 2}, {0, 0}}, {{3, 4}, {1, 0}}, {{5, 6}, {0, 1}}, {{7, 8}, {1, 1}}}};
    const auto addPart = [&](RenderRecord& record, int quads) {
        record.beginRange(*screen, {}, IStyle::STATE::NORMAL);
        if (quads > 0)
            record.addTriangles(texture, Matrix(1), {{1, 2}, {7, 8}});
        for (int i = 0; i < quads; ++i)
            record.addPrimitive(quad, VertexCache::kQuadIndices);
        record.endRange();
    };
    RenderRecord record;
    record.begin({}, false, true);
    for (int part = 0; part < 3; ++part)
        addPart(record, 2);
    const uint32_t end = record.getEnd();
    const uint32_t partSize = record.getRanges()[1].endOp - record.getRanges()[1].firstOp;

    RenderRecord drawn;
    drawn.begin({}, false, true);
    addPart(drawn, 1);
    record.splice(1, drawn);
    EXPECT_EQ(record.getEnd(), end) << "a part that holds less keeps its room";
    drawn.begin({}, false, true);
    addPart(drawn, 0);
    record.splice(1, drawn);
    EXPECT_EQ(record.getEnd(), end - partSize);
    EXPECT_EQ(record.getOpCount(), 2u);
}

TEST_F(KeptBoard, ANumberThatChangesInEveryFrameShowsEachChange)
{
    drawKept(10);
    const engine::Image before = screenshot();
    for (int frame = 0; frame < 6; ++frame) {
        labels[static_cast<size_t>(frame * 7 % kCells)]->setInt(frame % 3 == 0 ? 1000 + frame : frame);
        draw();
    }
    expectAsDrawnAfresh();
    EXPECT_FALSE(screenshot() == before);
}

TEST_F(KeptBoard, NumbersThatLoseDigitsAndGainThemBackDrawAsAFreshFrameWouldInEveryFrame)
{
    // The screen keeps the room of a square whose drawing shrinks, which later drawing may fill again or outgrow. The
    // frame check compares each frame with one drawn afresh that leaves what was kept as it is, so that the screen
    // goes on patching what it keeps from change to change.
    ASSERT_TRUE(UiRenderer::canWatch());
    KeptFrameCheck check;
    drawKept(10);
    for (const char* text : {"888", "", "88", "8", "8888", "", "88888", "8"}) {
        SCOPED_TRACE(text);
        labels[5]->setText(text);
        labels[31]->setText(text);
        drawKept();
    }
    EXPECT_THAT(check.takeFindings(), testing::IsEmpty());
    EXPECT_GE(check.getFramesCompared(), 24);
    expectAsDrawnAfresh();
}

TEST_F(KeptDrawing, WhatChangesWhileAScreenIsTooSmallToKeepItsBatchChoicesShowsWhenItGrows)
{
    std::vector<IWindow*> squares;
    for (int i = 0; i < 12; ++i)
        squares.push_back(addSquare(*screen, {static_cast<float>(i * 60), 0}, "red"));
    // Its tint sets and puts back the tint around its square, which has a tint of its own: two steps of the screen's
    // drawing that change no batch.
    IWindow* tinted = addSquare(*screen, {0, 100}, "null");
    addSquare(*tinted, {0, 0}, "red")->setTintColor({1, 1, 1, 0.99f});
    const Color tint{1, 0.5f, 1, 1};
    tinted->setTintColor(tint);
    drawKept(10);
    tinted->setTintColor(UiRenderer::DEFAULT_COLOR);
    drawKept();
    squares[3]->setBgStyle("blue");
    drawKept();
    tinted->setTintColor(tint);
    for (int frame = 0; frame < 6; ++frame) {
        draw();
        EXPECT_THAT(pixel({3 * 60 + 25, 25}), IsColor(0, 0, 200)) << "frame " << frame;
    }
    expectAsDrawnAfresh();
}

/// Draws afresh, and gives `target` the blue style once, while it is drawn.
struct Restyler : Panel {
    void render(Point origin, IStyle::STATE state) override
    {
        if (target)
            std::exchange(target, nullptr)->setBgStyle("blue");
        Panel::render(origin, state);
    }
    IWindow* target = nullptr;
};

TEST_F(KeptDrawing, AWindowChangedByTheDrawingOfAnEarlierOneShowsInTheSameFrame)
{
    std::vector<IWindow*> squares;
    for (int i = 0; i < 20; ++i)
        squares.push_back(addSquare(*screen, {static_cast<float>(i * 60), 0}, "red"));
    drawKept(10);
    squares[1]->createChild<Restyler>()->target = squares[19];
    draw();
    EXPECT_THAT(pixel({19 * 60 + 25, 25}), IsColor(0, 0, 200));
    expectAsDrawnAfresh();
    drawKept(4);
    EXPECT_THAT(pixel({18 * 60 + 25, 25}), kRed);
    expectAsDrawnAfresh();
}

/// Once removes `target` while it is drawn.
struct Remover : Panel {
    void render(Point origin, IStyle::STATE state) override
    {
        if (target)
            std::exchange(target, nullptr)->removeFromParent();
        Panel::render(origin, state);
    }
    IWindow* target = nullptr;
};

/// Draws afresh in every frame, as the game's own classes do.
struct OwnPanel : Panel {};

TEST_F(KeptDrawing, AWindowRemovedByTheDrawingOfAnEarlierOneIsNotDrawn)
{
    auto* remover = screen->createChild<Remover>();
    IWindow* holder = addSquare(*screen, {0, 100}, "null", 300);
    IWindow* row = addSquare(*holder, {0, 0}, "null", 100);
    auto* deep = row->createChild<OwnPanel>();
    deep->setSize(50, 50);
    deep->setBgStyle("red");
    IWindow* leaf = addSquare(*holder, {200, 0}, "red");
    drawKept(10);
    // The screen draws the holder again in its place, and takes in what it drew.
    leaf->setBgStyle("green");
    drawKept();
    remover->target = deep;
    draw();
    EXPECT_THAT(pixel({25, 125}), kBlack);
    expectAsDrawnAfresh();
}

TEST_F(KeptDrawing, AChangedWindowRemovedFromTheScreenByTheDrawingOfAnEarlierOneIsNotDrawn)
{
    // Its change marks its place in the screen's record to be drawn again; the remover is drawn before it gets there.
    auto* remover = screen->createChild<Remover>();
    IWindow* removed = addSquare(*screen, {0, 100}, "red");
    drawKept(10);
    removed->setBgStyle("blue");
    remover->target = removed;
    draw();
    EXPECT_THAT(pixel({25, 125}), kBlack);
    expectAsDrawnAfresh();
}

TEST_F(KeptDrawing, AWindowRemovedBelowTheScreenByTheDrawingOfAnEarlierOneIsNotDrawn)
{
    // The holder draws its record again with its changed child in its place; the window removed lies after that child.
    IWindow* holder = addSquare(*screen, {0, 100}, "null", 300);
    auto* remover = holder->createChild<Remover>();
    IWindow* changed = addSquare(*holder, {200, 0}, "red");
    IWindow* removed = addSquare(*holder, {0, 0}, "red");
    for (int i = 0; i < 20; ++i)
        addSquare(*screen, {static_cast<float>(i * 60), 0}, "green");
    drawKept(10);
    changed->setBgStyle("blue");
    remover->target = removed;
    draw();
    EXPECT_THAT(pixel({25, 125}), kBlack);
    expectAsDrawnAfresh();
}

TEST_F(KeptDrawing, AWindowThatLeavesSightDrawsAsAFreshFrameWouldInEachFrameAfter)
{
    // It draws once more as it leaves, and what holds it is then made without it, at once or in a later frame. A screen
    // that played the batch choices of that frame after it would put the blue square into the red one's batch.
    for (const auto& [depth, holds] : {std::pair{0, false}, {1, false}, {2, false}, {1, true}, {2, true}}) {
        SCOPED_TRACE(testing::Message() << "levels below the screen: " << depth << (holds ? ", holding a window" : ""));
        std::vector<std::vector<engine::Image>> frames;
        for (const bool keeping : {true, false}) {
            UiRenderer::getInstance().setKeeping(keeping);
            screen->removeAllChildren();
            for (int i = 0; i < 20; ++i)
                addSquare(*screen, {static_cast<float>(i * 60), 0}, "green");
            IWindow* holder = screen.get();
            for (int level = 0; level < depth; ++level)
                holder = addSquare(*holder, {0, level == 0 ? 100.0f : 0.0f}, "null", 300);
            IWindow* leaving = addSquare(*holder, {0, 100}, "red");
            if (holds)
                addSquare(*leaving, {10, 10}, "green", 20);
            addSquare(*holder, {100, 100}, "red");
            addSquare(*screen, {0, 500}, "blue");
            drawKept(10);
            leaving->setPosition(1400, 0);
            frames.emplace_back();
            for (int frame = 0; frame < 4; ++frame) {
                draw();
                frames.back().push_back(screenshot());
            }
        }
        UiRenderer::getInstance().setKeeping(true);
        for (size_t frame = 0; frame < frames[0].size(); ++frame)
            EXPECT_TRUE(frames[0][frame] == frames[1][frame]) << "frame " << frame;
    }
}

TEST_F(KeptDrawing, AChangeOpensNoBatchThatAFreshFrameWouldNot)
{
    using Squares = std::vector<std::pair<Point, const char*>>;
    Squares firstAndLast;
    for (int i = 0; i < 20; ++i)
        firstAndLast.emplace_back(Point{static_cast<float>(i * 60), 0}, i == 0 ? "red" : i == 19 ? "blue" : "green");
    // The second blue square lies on the second green one, so it took a batch of its own.
    Squares overlapping{{{0, 0}, "blue"}, {{0, 100}, "green"}, {{100, 0}, "green"}, {{100, 0}, "blue"}};
    for (int i = 0; i < 13; ++i)
        overlapping.emplace_back(Point{static_cast<float>(200 + i * 60), 100}, "green");
    const struct {
        const char* name;
        const Squares& squares;
        std::function<void(const std::vector<IWindow*>&)> change;
    } cases[] = {
        {"the first square takes the image of the last", firstAndLast,
         [](auto& squares) { squares[0]->setBgStyle("blue"); }},
        {"a square moves from between two of another image", overlapping,
         [](auto& squares) { squares[2]->setPosition(100, 200); }},
    };
    for (const auto& [name, layout, change] : cases) {
        SCOPED_TRACE(name);
        screen->removeAllChildren();
        std::vector<IWindow*> squares;
        for (const auto& [at, style] : layout)
            squares.push_back(addSquare(*screen, at, style));
        drawKept(10);
        change(squares);
        draw();
        expectAsDrawnAfresh();
        drawKept(10);
        expectAsDrawnAfresh();
    }
}

/// 4:3, with 120 device pixels above and below the design screen.
struct KeptDrawingOnATallScreen : KeptDrawing {
    KeptDrawingOnATallScreen() : KeptDrawing(1280, 960) {}
};

TEST_F(KeptDrawingOnATallScreen, WhatLiesAboveTheDesignScreenIsInSight)
{
    load(R"(<Panel y="-100" width="50" height="50" style="red"/>)");
    IWindow* beyond = load(R"(<Panel y="-200" width="50" height="50" style="blue"/>)");
    drawKept();
    EXPECT_THAT(pixel({25, -75}), kRed);
    EXPECT_EQ(drawCalls(), 1u);
    beyond->setPosition(100, 760);
    drawKept();
    EXPECT_THAT(pixel({125, 785}), IsColor(0, 0, 200));
}

/// Drawn first on a device half as wide and high, which brings the design screen onto the device through the same
/// matrix with the scene scaled by half.
struct DrawnOnASmallerDevice {
    DrawnOnASmallerDevice()
    {
        UiRig smaller(640, 360);
        smaller.draw();
    }
};
struct KeptDrawingAfterASmallerDevice : DrawnOnASmallerDevice, KeptDrawing {};

TEST_F(KeptDrawingAfterASmallerDevice, AWindowUnderAMatrixIsTakenIntoTheSceneAsItLiesNow)
{
    // Beyond the middle of the screen: where the scene's matrix of the smaller device would take it, it is beyond the
    // right edge.
    IWindow& square = scaled(*addSquare(*screen, {900, 100}, "red"), 0.8f);
    drawKept();
    EXPECT_THAT(pixel({925, 125}), kRed);
    square.setRotation(0.1f);
    drawKept();
    EXPECT_THAT(pixel({925, 125}), kRed);
    expectAsDrawnAfresh();
}

TEST_F(KeptDrawing, WhatTheSceneBringsIntoSightAsItMovesIsDrawnAndWhatItTakesAwayIsNot)
{
    // The scene moves up by so much over the soft keyboard, as the engine moves it: in device pixels, y up.
    constexpr float kLift = 100;
    load(R"(<Panel y="100" width="50" height="50" style="red"/>)");
    load(R"(<Panel y="740" width="50" height="50" style="blue"/>)");
    drawKept();
    EXPECT_EQ(drawCalls(), 1u);
    drawKeptLifted(kLift);
    EXPECT_EQ(drawCalls(), 2u);
    EXPECT_THAT(pixel({25, 765 - kLift}), IsColor(0, 0, 200));
    EXPECT_THAT(pixel({25, 125 - kLift}), kRed);
    drawKeptLifted(0);
    EXPECT_EQ(drawCalls(), 1u);
    EXPECT_THAT(pixel({25, 125}), kRed);
}

TEST_F(KeptDrawing, ActionsAndNodesGoOnOutOfSight)
{
    IWindow* window = load(R"(<Panel x="1400" width="50" height="50" style="red"/>)");
    drawKept();
    runAction(this, act::moveTo(window, {1400, 0}, {0, 0}, 1));
    runFor(1.1f);
    draw();
    EXPECT_THAT(pixel({25, 25}), kRed);

    // A node draws as it is now, though its window has not changed.
    struct Patch : engine::Node {
        void draw() override { engine::Graphics::getInstance().fillRect({0, 0, 10, 10}, color); }
        engine::Color color{0, 1, 0, 1};
    };
    const auto patch = engine::makeRef<Patch>();
    window->addNode(patch.get(), IWindow::NODE_LAYER_FLAG_FRONT, 0, {-25, -25});
    drawKept();
    EXPECT_THAT(pixel({5, 45}), IsColor(0, 255, 0));
    patch->color = {0, 0, 1, 1};
    draw();
    EXPECT_THAT(pixel({5, 45}), IsColor(0, 0, 255));
}

/// Fills a square from its position, up and to the right, in a colour that it tells no window of.
struct Patch : engine::Node {
    explicit Patch(float side) : side(side) {}
    void draw() override { engine::Graphics::getInstance().fillRect({0, 0, side, side}, color); }
    float side;
    engine::Color color{0, 1, 0, 1};
};

TEST_F(KeptDrawing, AListLeavesOutARowThatDrawsAfreshOnceItHasMovedOutOfTheList)
{
    // What the row draws beyond its own rectangle, as a node beside it, goes with it.
    auto* list = load<ScrollContainer>(R"(<ScrollContainer width="600" height="400"/>)");
    IWindow* row = list->createChild<OwnCountedPanel>();
    row->setPosition(100, 100);
    row->setSize(60, 60);
    row->setBgStyle("red");
    const auto beside = engine::makeRef<Patch>(20);
    row->addNode(beside.get(), IWindow::NODE_LAYER_FLAG_FRONT | IWindow::NODE_LAYER_UPDATE_POSITION, 0, {200, 0});
    drawKept();
    EXPECT_THAT(pixel({340, 120}), IsColor(0, 255, 0));
    row->setPosition(-120, 100);
    drawKept();
    EXPECT_THAT(pixel({120, 120}), kBlack);
    expectAsDrawnAfresh();
}

TEST_F(KeptDrawing, ARowThatChangesInEveryFrameIsTheOnlyOneThatItsListDrawsAgain)
{
    // Rows whose records cannot tell where all they draw lies, as the list keeps them as windows of their own.
    const std::pair<const char*, std::function<void(IWindow & row)>> kinds[] = {
        {"with a node",
         [](IWindow& row) {
             row.addNode(engine::makeRef<Patch>(20).get(),
                         IWindow::NODE_LAYER_FLAG_FRONT | IWindow::NODE_LAYER_UPDATE_POSITION);
         }},
        {"holding a window that draws afresh",
         [](IWindow& row) {
             IWindow* own = row.createChild<OwnPanel>();
             own->setPosition(5, 5);
             own->setSize(20, 20);
             own->setBgStyle("green");
         }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        screen->removeAllChildren();
        auto* list = screen->createChild<Counted<ScrollContainer>>();
        list->setSize(600, 400);
        std::vector<CountedPanel*> rows;
        for (int i = 0; i < 6; ++i) {
            rows.push_back(list->createChild<CountedPanel>());
            rows.back()->setPosition(10, static_cast<float>(i * 60));
            rows.back()->setSize(50, 50);
            rows.back()->setBgStyle("red");
        }
        make(*rows[2]);
        drawKept();
        list->renders = 0;
        for (CountedPanel* row : rows)
            row->renders = 0;
        for (int frame = 1; frame <= 10; ++frame) {
            rows[2]->setPosition(10 + static_cast<float>(frame), 120);
            draw();
        }
        EXPECT_EQ(list->renders, 0) << "the list drawn again";
        EXPECT_EQ(rows[2]->renders, 10);
        for (const int i : {0, 1, 3, 4, 5})
            EXPECT_EQ(rows[static_cast<size_t>(i)]->renders, 0) << "row " << i;
        expectAsDrawnAfresh();
    }
}

/// A list of a class of its own, which draws afresh and keeps only which rows it drew, as the game's lists do.
struct OwnList : DynamicallyScrollContainer {};

/// A red square of 60 at (100, 100).
template <class Window = Panel>
IWindow& redSquare(IWindow& parent)
{
    auto* window = parent.createChild<Window>();
    window->setPosition(100, 100);
    window->setSize(60, 60);
    window->setBgStyle("red");
    return *window;
}

TEST_F(KeptDrawing, ARowThatLeavesAListIsLeftOutFromTheFrameInWhichItLeaves)
{
    const auto withANode = [](IWindow& list) -> IWindow& {
        IWindow& row = redSquare(list);
        row.addNode(engine::makeRef<Patch>(20).get(),
                    IWindow::NODE_LAYER_FLAG_FRONT | IWindow::NODE_LAYER_UPDATE_POSITION, 0, {100, 0});
        return row;
    };
    // More than a list copies into what it keeps.
    const auto withWindows = [](IWindow& list) -> IWindow& {
        IWindow& row = redSquare(list);
        for (int square = 0; square < 8; ++square)
            addSquare(row, {static_cast<float>(square * 7), 40}, square % 2 == 0 ? "green" : "blue", 5);
        return row;
    };
    const auto scrollContainer = [](IWindow& screen) -> ScrollContainer& {
        return *screen.createChild<ScrollContainer>();
    };
    const auto ownList = [](IWindow& screen) -> ScrollContainer& { return *screen.createChild<OwnList>(); };
    // Rows that a list draws as windows of their own, and not as a copy of what they keep.
    const std::tuple<const char*, std::function<ScrollContainer&(IWindow&)>, std::function<IWindow&(IWindow&)>> rows[] =
        {
            {"drawing afresh in a scroll container", scrollContainer, redSquare<OwnPanel>},
            {"with a node in a scroll container", scrollContainer, withANode},
            {"with windows in a scroll container", scrollContainer, withWindows},
            {"drawing afresh in a list of its own class", ownList, redSquare<OwnPanel>},
            {"with a node in a list of its own class", ownList, withANode},
            {"with windows in a list of its own class", ownList, withWindows},
            {"kept whole in a list of its own class", ownList, redSquare<Panel>},
        };
    // The list lies at (200, 100), 600 by 400, and its clip reaches 150 beyond it to the left and upwards.
    const std::pair<const char*, Point> waysOut[] = {
        {"moved out", {100, 450}},
        {"moved into the clip beyond the list", {-100, 100}},
    };
    for (const auto& [rowName, makeList, makeRow] : rows) {
        for (const auto& [wayName, to] : waysOut) {
            SCOPED_TRACE(testing::Message() << "a row " << rowName << ", " << wayName);
            screen->removeAllChildren();
            ScrollContainer& list = makeList(*screen);
            list.setPosition(200, 100);
            list.setSize(600, 400);
            list.setClipRectOffset({150, 150});
            IWindow& row = makeRow(list);
            drawKept(6);
            ASSERT_THAT(pixel({305, 205}), kRed);
            expectChangeAsDrawnAfresh([&row, to] { row.setPosition(to); });
        }
    }
}

TEST_F(KeptDrawing, AnOpenedListDrawsTheRowsThatLieOnTheScreenBeyondItFromTheFrameInWhichTheyMove)
{
    const std::pair<const char*, std::function<IWindow&(IWindow&)>> rows[] = {
        {"kept whole", redSquare<Panel>},
        {"drawing afresh", redSquare<OwnPanel>},
    };
    // The list lies at (200, 100), 600 by 400; open, it clips nothing.
    const struct {
        const char* name;
        Point to;
        Point looked;
        testing::Matcher<engine::Rgba8> looks;
    } moves[] = {
        {"below the list", {100, 450}, {305, 555}, kRed},
        {"beside the screen", {1200, 100}, {305, 555}, kBlack},
        {"back into the list", {100, 100}, {305, 205}, kRed},
    };
    for (const auto& [rowName, makeRow] : rows) {
        SCOPED_TRACE(testing::Message() << "a row " << rowName);
        screen->removeAllChildren();
        auto& list = *screen->createChild<BgScrollContainer>();
        list.setPosition(200, 100);
        list.setSize(600, 400);
        IWindow& row = makeRow(list);
        list.updateContainer();
        tap({500, 300});
        runFor(0.5f);
        ASSERT_FALSE(list.getScreenClipInfo().clip);
        drawKept(6);
        ASSERT_THAT(pixel({305, 205}), kRed);
        for (const auto& [moveName, to, looked, looks] : moves) {
            SCOPED_TRACE(moveName);
            expectChangeAsDrawnAfresh([&row, to] { row.setPosition(to); });
            EXPECT_THAT(pixel(looked), looks);
        }
    }
}

/// A screen that draws only the children that begin in its left half.
struct HalfScreen : IScreen {
    bool initialize() override { return true; }
    void terminate() override {}
    [[nodiscard]] bool retainsDrawing() const override { return true; }
    [[nodiscard]] bool choosesChild(const IWindow& child, Point /*origin*/) const override
    {
        return child.getPosition().x < 640;
    }
};

TEST_F(KeptDrawing, AScreenLeavesOutAChildThatItNoLongerChoosesFromTheFrameInWhichItLeaves)
{
    const std::unique_ptr<IScreen> empty = std::exchange(screen, std::make_unique<HalfScreen>());
    ui.setCurrentScreen(screen.get());
    // Enough for the screen to keep where its triangles went among the batches.
    for (int i = 0; i < 20; ++i)
        addSquare(*screen, {static_cast<float>(i * 30), 0}, "green", 20);
    IWindow* leaving = addSquare(*screen, {100, 300}, "red");
    for (const float x : {700.0f, 100.0f}) {
        SCOPED_TRACE(testing::Message() << "moved to " << x);
        drawKept(6);
        expectChangeAsDrawnAfresh([leaving, x] { leaving->setPosition(x, 300); });
    }
    EXPECT_THAT(pixel({125, 325}), kRed);
}

/// A red square of a class of the library that counts how often it is drawn afresh.
template <class Window>
IWindow& countedSquare(IWindow& parent)
{
    return redSquare<Counted<Window>>(parent);
}

TEST_F(KeptDrawing, AWindowWithNodesKeepsWhatItDrawsAndHasItsNodesDrawnAsTheyAreNow)
{
    const std::pair<const char*, std::function<IWindow&(IWindow & screen)>> kinds[] = {
        {"a panel", countedSquare<Panel>},
        {"a button", countedSquare<Button>},
        {"a scaled panel", [](IWindow& screen) -> IWindow& { return scaled(countedSquare<Panel>(screen), 1.5f); }},
        {"a panel in a scroll container",
         [](IWindow& screen) -> IWindow& {
             auto* list = screen.createChild<ScrollContainer>();
             list->setSize(600, 400);
             return countedSquare<Panel>(*list);
         }},
    };
    constexpr uint32_t kFront = IWindow::NODE_LAYER_FLAG_FRONT | IWindow::NODE_LAYER_UPDATE_POSITION;
    constexpr uint32_t kBehind = IWindow::NODE_LAYER_FLAG_BACK | IWindow::NODE_LAYER_UPDATE_POSITION;
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        screen->removeAllChildren();
        IWindow& window = make(*screen);
        const auto front = engine::makeRef<Patch>(20);
        const auto behind = engine::makeRef<Patch>(50);
        behind->color = {0, 0, 1, 1};
        const auto beside = engine::makeRef<Patch>(20);
        const std::pair<const char*, std::function<void()>> moments[] = {
            {"given a node in front", [&] { window.addNode(front.get(), kFront); }},
            {"its node recoloured", [&] { front->color = {1, 1, 0, 1}; }},
            {"its node hidden", [&] { front->setVisible(false); }},
            {"its node shown again", [&] { front->setVisible(true); }},
            {"given a node behind", [&] { window.addNode(behind.get(), kBehind); }},
            {"given a node beside it", [&] { window.addNode(beside.get(), kFront, 0, {200, 0}); }},
            {"moved", [&] { window.setPosition(150, 120); }},
            {"moved off the screen, its node beside it still on it", [&] { window.setPosition(-120, 120); }},
            {"back", [&] { window.setPosition(100, 100); }},
            {"scaled", [&] { window.setScale(1.2f); }},
            {"its node removed", [&] { window.removeNode(front.get()); }},
            {"its nodes removed", [&] { window.removeAllNodes(); }},
        };
        const int& renders = dynamic_cast<RenderCount&>(window).renders;
        for (const auto& [moment, change] : moments) {
            SCOPED_TRACE(moment);
            drawKept();
            change();
            drawKept(2);
            const int before = renders;
            draw();
            EXPECT_EQ(renders, before) << "drawn afresh";
            expectAsDrawnAfresh();
        }
    }
}

/// A board whose screen is drawn from where its batches went before, with one window among its squares, after the
/// first row: what the squares after it share with those before it goes into their batches, unless that window has
/// them drawn first.
struct KeptBoardAroundAWindow : KeptBoard {
    KeptBoardAroundAWindow()
    {
        window = screen->addChild(std::make_unique<Panel>(), kCells / 2);
        window->setPosition(100, 300);
        window->setSize(60, 60);
        window->setBgStyle("red");
    }
    Panel* window = nullptr;
};

TEST_F(KeptBoard, AWindowThatDrawsAfreshAmongKeptOnesDrawsAsAFreshFrameWouldInTheFrameOfEachChange)
{
    // It may change what it draws without saying so: where its triangles went before says nothing of where they go.
    auto* own = screen->addChild(std::make_unique<OwnCountedPanel>(), kCells / 2);
    own->setPosition(100, 300);
    own->setSize(60, 60);
    own->setBgStyle("red");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"it takes the image of the green squares", [&] { own->setBgStyleQuietly("green"); }},
        {"and another image", [&] { own->setBgStyleQuietly("blue"); }},
        {"and draws nothing", [&] { own->setBgStyleQuietly("null"); }},
        {"and the red squares' image", [&] { own->setBgStyleQuietly("red"); }},
    };
    expectEachAsDrawnAfresh(changes);
}

/// A matrix that moves what it holds by (x, y) in the scene, y up.
Matrix moved(float x, float y)
{
    Matrix matrix(1);
    matrix[3][0] = x;
    matrix[3][1] = y;
    return matrix;
}

TEST_F(KeptBoardAroundAWindow, NodesDrawAsAFreshFrameWouldInTheFrameOfEachChange)
{
    constexpr uint32_t kFront = IWindow::NODE_LAYER_FLAG_FRONT | IWindow::NODE_LAYER_UPDATE_POSITION;
    constexpr uint32_t kBehind = IWindow::NODE_LAYER_FLAG_BACK | IWindow::NODE_LAYER_UPDATE_POSITION;
    const auto front = engine::makeRef<Patch>(20);
    const auto behind = engine::makeRef<Patch>(50);
    behind->color = {0, 0, 1, 1};
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"given a node in front", [&] { window->addNode(front.get(), kFront); }},
        {"its node hidden", [&] { front->setVisible(false); }},
        {"its node shown again", [&] { front->setVisible(true); }},
        {"its node recoloured", [&] { front->color = {1, 1, 0, 1}; }},
        {"given a node behind, hidden", [&] { behind->setVisible(false), window->addNode(behind.get(), kBehind); }},
        {"the node behind shown", [&] { behind->setVisible(true); }},
        {"the node in front hidden", [&] { front->setVisible(false); }},
        {"both hidden", [&] { behind->setVisible(false); }},
        {"both shown", [&] { front->setVisible(true), behind->setVisible(true); }},
        {"its window moved", [&] { window->setPosition(150, 320); }},
        {"its window hidden", [&] { window->setVisible(false); }},
        {"a node hidden while its window is", [&] { front->setVisible(false); }},
        {"its window shown", [&] { window->setVisible(true); }},
        {"its node removed", [&] { window->removeNode(front.get()); }},
        {"its nodes removed", [&] { window->removeAllNodes(); }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptBoardAroundAWindow, AWindowUnderAMatrixDrawsAsAFreshFrameWouldInTheFrameOfEachChange)
{
    // Its matrix moves what it draws with no record's changing, into sight and out of it. What it holds is of both
    // images of the squares around it.
    addSquare(*window, {5, 5}, "green", 20);
    auto* label = window->createChild<Label>();
    label->setSize(60, 30);
    label->setFontSize(20);
    label->setInt(7);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"scaled", [&] { window->setScale(1.5f); }},
        {"scaled otherwise", [&] { window->setScale(1.2f); }},
        {"turned", [&] { window->setRotation(0.5f); }},
        {"moved out of sight by a matrix", [&] { window->setTransformMatrix(moved(2000, 0)); }},
        {"its number changed out of sight", [&] { label->setInt(8); }},
        {"moved back into sight by it", [&] { window->setTransformMatrix(moved(10, -10)); }},
        {"its number changed", [&] { label->setInt(9); }},
        {"its square recoloured", [&] { window->getChild(0)->setBgStyle("red"); }},
        {"its clip showing nothing", [&] { window->setClipRect(Rect{0, 0, 0, 60}); }},
        {"its clip showing it again", [&] { window->setClipRect(std::nullopt); }},
        {"hidden", [&] { window->setVisible(false); }},
        {"shown", [&] { window->setVisible(true); }},
        {"its matrix taken away",
         [&] { window->setTransformMatrix(std::nullopt), window->setScale(1), window->setRotation(0); }},
        {"scaled again", [&] { window->setScale(0.8f); }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptBoardAroundAWindow, ATurnedWindowHoldingTwoPiecesOfOneImageDrawsAsAFreshFrameWouldWhereverItsMatrixPutsIt)
{
    // The second piece goes into the batch of the first. What the window draws comes and goes with its matrix alone,
    // and the squares after it must still find the batches of their own images.
    engine::Image halves(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x)
            halves.at(x, y) = x < 8 ? engine::Rgba8{200, 200, 0, 255} : engine::Rgba8{0, 200, 200, 255};
    }
    savePng(halves, host.dataDirectory() / "halves.png");
    ASSERT_TRUE(resources.parseImagePieceFromXml(host.dataDirectory().string(), R"(<List><ImageList>
        <Image id="kept_halves" file_name="halves.png" width="16" height="8"/></ImageList><PieceList>
        <Piece id="yellow" image_id="kept_halves" x="0" y="0" width="8" height="8"/>
        <Piece id="cyan" image_id="kept_halves" x="8" y="0" width="8" height="8"/></PieceList></List>)"));
    for (const auto& [piece, x] : {std::pair{"yellow", 5.0f}, {"cyan", 35.0f}}) {
        auto* picture = window->createChild<Picture>();
        picture->setPosition(x, 20);
        picture->setSize(20, 20);
        picture->setScaleMode(Picture::SCALE_MODE::STRETCH);
        picture->setPieceInfo(piece);
    }
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"turned", [&] { window->setRotation(0.5f); }},
        {"turned further", [&] { window->setRotation(1.5f); }},
        {"moved out of sight by a matrix", [&] { window->setTransformMatrix(moved(2000, 0)); }},
        {"turned while out of sight", [&] { window->setRotation(0.3f); }},
        {"moved back into sight", [&] { window->setTransformMatrix(moved(-20, 10)); }},
        {"moved half out of sight", [&] { window->setTransformMatrix(moved(-125, 0)); }},
        {"out of sight below", [&] { window->setTransformMatrix(moved(0, -500)); }},
        {"its matrix taken away", [&] { window->setTransformMatrix(std::nullopt), window->setRotation(0); }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptBoardAroundAWindow, AWindowUnderAMatrixInAClipThatShowsNothingDrawsAsAFreshFrameWould)
{
    // Left out in the frames after the first that its clip shows nothing, it draws less than when its screen was kept.
    IWindow* scaled = addSquare(*window, {5, 5}, "green", 20);
    scaled->setScale(1.5f);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the clip round it showing nothing", [&] { window->setClipRect(Rect{0, 0, 0, 60}); }},
        {"its matrix changed while it is left out", [&] { scaled->setScale(1.2f); }},
        {"the clip showing it again", [&] { window->setClipRect(std::nullopt); }},
    };
    expectEachAsDrawnAfresh(changes);
}

TEST_F(KeptDrawing, ATimelineGoesOnOutOfSightAndItsBarShowsWhereItGotToWhenItComesBack)
{
    auto* list = load<ScrollContainer>(R"(<ScrollContainer width="200" height="100">
        <ProgressBarH y="150" width="200" height="50" style="red"><inner_style>green</inner_style></ProgressBarH>
        </ScrollContainer>)");
    auto* bar = dynamic_cast<ProgressBarH*>(&child(*list));
    drawKept();
    RootTimeLine::getInstance().begin();
    RootTimeLine::getInstance().addSubTimeLine(ProgressBarATL::createATL({.bar = bar, .to = 0.75f, .duration = 1}));
    for (int frame = 0; frame < 70; ++frame) {
        step();
        draw();
    }
    EXPECT_FLOAT_EQ(bar->getProgressPercent(), 0.75f);

    list->setScrollPosition(0, 150);
    drawKept();
    EXPECT_THAT(pixel({140, 25}), kGreen);
    EXPECT_THAT(pixel({160, 25}), kRed);
    expectAsDrawnAfresh();
}

TEST_F(KeptDrawing, AKeptFrameDrawsTheSameInTheSameDrawCalls)
{
    for (int cell = 0; cell < 60; ++cell) {
        auto* label = load<Label>(R"(<Label width="50" height="50" style="red"><font_size>20</font_size></Label>)");
        label->setPosition(static_cast<float>(cell % 20 * 50), static_cast<float>(cell / 20 * 50));
        label->setInt(cell);
        label->setAlpha(cell % 3 == 0 ? 0.5f : 1);
    }
    draw();
    const engine::Image first = screenshot();
    const uint32_t calls = drawCalls();
    drawKept();
    EXPECT_TRUE(screenshot() == first);
    EXPECT_EQ(drawCalls(), calls);
}

TEST_F(KeptDrawing, ABatchThatFillsUpInTheMiddleOfATextTakesTheRestInTheNext)
{
    // 30 texts of 40 glyphs each, all of one texture, where a batch holds 1,024: the first batch fills up within the
    // 26th text, at a glyph that moves with the length of the texts before it. A text whose drawing was kept while the
    // batch filled up at one of its glyphs is played again where the batch fills up now.
    constexpr int kRows = 30;
    constexpr int kRowHeight = 24;
    const std::string digits = "0123456789012345678901234567890123456789";
    std::vector<Label*> rows;
    for (int row = 0; row < kRows; ++row) {
        rows.push_back(load<Label>(R"(<Label width="1280" height="24"><font_size>18</font_size></Label>)"));
        rows.back()->setPosition(0, static_cast<float>(row * kRowHeight));
        rows.back()->setText(digits);
    }
    // The rows that show the text as it was are drawn as the last one is, which no change touches.
    const auto expectRowsAlike = [&] {
        const engine::Image image = screenshot();
        for (int row = 0; row < kRows - 1; ++row) {
            if (rows[static_cast<size_t>(row)]->getText() != digits)
                continue;
            int differing = 0;
            for (int y = 0; y < kRowHeight; ++y) {
                for (int x = 0; x < image.width(); ++x)
                    differing += image.at(x, row * kRowHeight + y) == image.at(x, (kRows - 1) * kRowHeight + y) ? 0 : 1;
            }
            EXPECT_EQ(differing, 0) << "row " << row;
        }
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a text before loses ten glyphs", [&] { rows[0]->setText(digits.substr(10)); }},
        {"it gains thirty", [&] { rows[0]->setText(digits + digits.substr(0, 20)); }},
        {"the text in which the batch fills up loses some", [&] { rows[25]->setText(digits.substr(15)); }},
        {"a text in the next batch changes", [&] { rows[28]->setText(digits.substr(5)); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        drawKept(10);
        change();
        draw();
        EXPECT_EQ(drawCalls(), 2u);
        expectRowsAlike();
        const engine::Image changed = screenshot();
        drawKept();
        expectRowsAlike();
        expectAsDrawnAfresh();
        EXPECT_TRUE(screenshot() == changed) << "the frame of the change";
    }
}

/// A window that keeps its drawing, and whose background the test can change without saying so.
struct QuietPanel : Panel {
    void setBgStyleQuietly(std::string_view name) { m_bgStyle = UiResMgr::getInstance().findGraphicsStyle(name); }

protected:
    [[nodiscard]] bool retainsDrawing() const override { return true; }
};

TEST_F(KeptDrawing, TheFrameCheckNamesAWindowThatChangesWithoutSayingSo)
{
    // Only a release build, in which no test runs, tells nothing of its frames.
    ASSERT_TRUE(UiRenderer::canWatch());
    KeptFrameCheck check;
    auto* outer = load(R"(<Panel width="200" height="100"/>)");
    outer->setId("m_PanelOuter");
    auto* quiet = outer->addChild(std::make_unique<QuietPanel>());
    quiet->setId("m_PanelQuiet");
    quiet->setSize(50, 50);
    quiet->setBgStyle("red");
    drawKept();

    quiet->setBgStyle("green");
    drawKept();
    EXPECT_THAT(check.takeFindings(), testing::IsEmpty());
    // A tab lays the look of the last frame under the new one for a frame, even when it changes in two frames in a
    // row: that is no stale picture.
    auto* tab = load<TabButton>(R"(<TabButton x="300" width="50" height="50"/>)");
    tab->setCheckedStyle("green");
    tab->setUnCheckStyle("red");
    drawKept();
    tab->setCheckState(true);
    draw();
    tab->setCheckState(false);
    drawKept();
    // A stale picture stays: one that a change puts right in the next frame is let pass.
    quiet->setBgStyleQuietly("blue");
    draw();
    quiet->setBgStyle("red");
    drawKept();
    EXPECT_THAT(check.takeFindings(), testing::IsEmpty());

    quiet->setBgStyleQuietly("blue");
    drawKept();
    EXPECT_THAT(pixel({25, 25}), kRed) << "what it kept";
    EXPECT_THAT(check.takeFindings(), testing::ElementsAre(testing::HasSubstr(
                                          "/m_PanelOuter/m_PanelQuiet ((anonymous namespace)::QuietPanel): ")));
    EXPECT_GT(check.getFramesCompared(), 10);
}

/// A screen that keeps what it draws as the library's screens do, and counts how often it draws itself afresh: never
/// while it replays what it kept or puts a changed child's drawing in place of the old.
struct CountedScreen : IScreen {
    bool initialize() override { return true; }
    void terminate() override {}
    [[nodiscard]] bool retainsDrawing() const override { return true; }
    void render(Point /*origin*/, IStyle::STATE /*state*/) override { ++renders; }
    int renders = 0;
};

TEST_F(KeptDrawing, AWindowThatChangesWhileItIsDrawnAgainLeavesTheRestOfTheScreenAsKept)
{
    auto* counted = new CountedScreen;
    const std::unique_ptr<IScreen> empty = std::exchange(screen, std::unique_ptr<IScreen>(counted));
    ui.setCurrentScreen(screen.get());
    for (int i = 0; i < 30; ++i)
        load(R"(<Panel width="40" height="40" style="green"/>)")
            ->setPosition(static_cast<float>(i % 10 * 45), static_cast<float>(i / 10 * 45));
    load<Button>(R"(<Button y="300" width="50" height="50" style="red"/>)")->setPressOffset(1, 1);
    auto* tab = load<TabButton>(R"(<TabButton x="100" y="300" width="50" height="50"><check_style>red</check_style>
        <uncheck_style>green</uncheck_style></TabButton>)");
    // Each sets what it draws while it is drawn: the button its press offset, the tab the look that it lays underneath
    // in the next frame.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a button pressed", [&] { press({25, 325}); }},
        {"and released", [&] { release({25, 325}); }},
        {"a tab checked", [&] { tab->setCheckState(true); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        drawKept(10);
        counted->renders = 0;
        change();
        drawKept(10);
        EXPECT_EQ(counted->renders, 0);
        expectAsDrawnAfresh();
    }
}

/// A piece of a class of its own, which may change its picture without any window knowing.
struct OwnPiece : PieceInfo {
    using PieceInfo::PieceInfo;
};

TEST_F(KeptDrawing, AWindowThatCannotKeepItsDrawingLeavesItsParentAsKept)
{
    EXPECT_TRUE(resources.parseColorStyleFromXml(
        R"(<List><ColorStyle id="filled"><normal value="00C800"/></ColorStyle></List>)"));
    OwnPiece piece("own", *resources.findImageInfo("kept_red"), Rect{0, 0, 8, 8});
    const std::tuple<const char*, std::function<void(IWindow&)>, testing::Matcher<engine::Rgba8>> ways[] = {
        {"a picture of a piece of a class of its own",
         [&](IWindow& parent) { parent.createChild<Picture>()->setPieceInfo(&piece); }, kRed},
        {"a colour style", [](IWindow& parent) { parent.createChild<Panel>()->setBgStyle("filled"); }, kGreen},
    };
    for (const auto& [way, add, color] : ways) {
        SCOPED_TRACE(way);
        screen->removeAllChildren();
        for (int i = 0; i < 20; ++i)
            load(R"(<Panel width="40" height="40" style="blue"/>)")->setPosition(static_cast<float>(i * 45), 0);
        auto* parent = screen->createChild<CountedPanel>();
        parent->setPosition(0, 100);
        parent->setSize(100, 50);
        add(*parent);
        child(*parent).setSize(40, 40);
        drawKept(10);
        parent->renders = 0;
        drawKept(10);
        EXPECT_EQ(parent->renders, 0);
        EXPECT_THAT(pixel({20, 120}), color);
    }
}

TEST_F(KeptDrawing, AWindowChangedWhileAnotherIsDrawnShowsTheChangeWhenDrawingAfreshWould)
{
    // A change to a window drawn after the one that makes it shows in that frame, one to a window drawn before it in
    // the next. The one that makes it comes to a screen that has kept its drawing for some frames.
    struct Way {
        const char* name;
        int holder;  ///< Of the window that makes the change.
        int target;
    };
    constexpr int kSquares = 20;
    constexpr int kBeside = kSquares;  ///< The square beside it in the same window.
    const Way ways[] = {
        {"a square drawn after it", 1, 19},
        {"a square drawn before it", 1, 0},
        {"the square beside it, after it", kBeside, kBeside},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::vector<engine::Image> frames;
        std::vector<uint32_t> calls;
        for (const bool keeping : {true, false}) {
            UiRenderer::getInstance().setKeeping(keeping);
            screen->removeAllChildren();
            std::vector<IWindow*> squares;
            for (int i = 0; i < kSquares; ++i) {
                squares.push_back(load(R"(<Panel width="50" height="50" style="red"/>)"));
                squares.back()->setPosition(static_cast<float>(i * 60), 0);
            }
            IWindow* holder = load(R"(<Panel y="100" width="200" height="50"><Panel x="100" width="50" height="50"
                style="red"/></Panel>)");
            squares.push_back(&child(*holder));
            drawKept(10);
            IWindow& making = way.holder == kBeside ? *holder : *squares[static_cast<size_t>(way.holder)];
            auto* restyler = making.addChild(std::make_unique<Restyler>(), 0);
            drawKept(10);
            restyler->target = squares[static_cast<size_t>(way.target)];
            draw();
            frames.push_back(screenshot());
            calls.push_back(drawCalls());
        }
        UiRenderer::getInstance().setKeeping(true);
        EXPECT_TRUE(frames[0] == frames[1]);
        EXPECT_LE(calls[0], calls[1]);
    }
}

/// A window with a background that shows a press, two overlapping pictures and a number over them, as list rows and
/// cards are.
struct Subject {
    IWindow& window;
    Picture& green;
    Picture& blue;
    Label& label;
    IWindow& holder;
    std::function<void()> narrow;
    KeptDrawing& test;
};

/// What holds the window, and what takes it out of sight and brings it back while the window itself stays as it is.
struct Holder {
    IWindow& holder;
    std::function<void(bool away)> leave;
    /// Clips the window more tightly; by default, with a clip rectangle on the holder.
    std::function<void()> narrow = {};
};

struct Place {
    const char* name;
    std::function<Holder(KeptDrawing&)> build;
    /// Of the window that changes: "OwnPanel" draws afresh in every frame, as the game's own classes do.
    const char* subjectClass = "Panel";
    /// Puts the window that changes under a matrix of its own, if given.
    std::function<void(IWindow&)> matrix = {};
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.name;
}

/// A window with a background, at the same place in every holder.
template <class Container = Panel>
Container& holding(IWindow& parent)
{
    auto* container = parent.createChild<Container>();
    container->setPosition(100, 100);
    container->setSize(400, 200);
    container->setBgStyle("blue");
    return *container;
}

/// Moves the content out of sight and back by as much, so that what else it was scrolled by stays.
void scrollAway(IWindow& window, bool away, Point by = {-2000, 0})
{
    window.setScrollPosition(window.getScrollPosition() + (away ? by : -by));
}

Holder scrolledAway(IWindow& holder, std::function<void()> narrow = {})
{
    return {holder, [&holder](bool away) { scrollAway(holder, away); }, std::move(narrow)};
}

template <class Container>
Holder inContainer(KeptDrawing& test)
{
    auto& container = holding<Container>(*test.screen);
    return scrolledAway(container, [&container] { container.setSize(100, 100); });
}

/// A holder whose clip leaves the screen, by `move` on the `Outer` that holds it.
template <class Container, class Outer = Panel>
Holder leavingWithItsClip(KeptDrawing& test, std::function<void(IWindow& outer, bool away)> move)
{
    IWindow& outer = holding<Outer>(*test.screen);
    outer.setBgStyle("null");
    auto* container = outer.createChild<Container>();
    container->setSize(400, 200);
    return {*container, [&outer, move = std::move(move)](bool away) { move(outer, away); },
            [container] { container->setSize(100, 100); }};
}

void belowTheScreen(IWindow& outer, bool away)
{
    outer.setPosition(outer.getPosition() + Point{0, away ? 700.0f : -700.0f});
}

/// By a clip of no width on the `Outer`, which then shows nothing of what it holds, as an empty bar shows of its fill.
void shutBy(IWindow& outer, bool away)
{
    outer.setClipRect(away ? std::optional(Rect{0, 0, 0, 200}) : std::nullopt);
}

/// Out of the clip round it, though still on the screen.
void outOfTheClipRound(IWindow& outer, bool away)
{
    IWindow& inner = *outer.getChild(0);
    inner.setPosition(inner.getPosition() + Point{away ? 410.0f : -410.0f, 0});
}

void tilted(IWindow& window)
{
    window.setRotation(0.1f);
}

void shrunk(IWindow& window)
{
    window.setScale(0.9f, 0.8f);
}

void sheared(IWindow& window)
{
    Matrix shear(1);
    shear[1][0] = -0.2f;
    window.setTransformMatrix(shear);
}

/// It shows while it holds a modal window.
IWindow& shownModalScreen(KeptDrawing& test)
{
    test.ui.getModalScreen()->setVisible(true);
    return *test.ui.getModalScreen();
}

const Place kPlaces[] = {
    {"OnTheScreen", [](KeptDrawing& t) { return scrolledAway(*t.screen); }},
    {"InAPanel", [](KeptDrawing& t) { return scrolledAway(holding(*t.screen)); }},
    {"ThreeLevelsDown",
     [](KeptDrawing& t) {
         auto& outer = holding(*t.screen);
         auto* middle = outer.createChild<Panel>();
         middle->setPosition(10, 10);
         middle->setSize(380, 180);
         // The outermost moves away, so that nothing that holds the window changes.
         return Holder{*middle->createChild<Panel>(), [&outer](bool away) { scrollAway(outer, away); }};
     }},
    {"InAPanelThatClips",
     [](KeptDrawing& t) {
         auto& panel = holding(*t.screen);
         panel.setClipRect(Rect{0, 0, 400, 200});
         return scrolledAway(panel);
     }},
    {"InAScrollContainer", inContainer<ScrollContainer>},
    {"InAList", inContainer<DynamicallyScrollContainer>},
    {"InAFoldedList", inContainer<BgScrollContainer>},
    {"InAnOpenedList",
     [](KeptDrawing& t) {
         auto& list = holding<BgScrollContainer>(*t.screen);
         list.updateContainer();
         // The first touch opens it: then it clips nothing, and leaves out only what lies beside the screen.
         t.tap({300, 200});
         t.runFor(0.5f);
         EXPECT_FALSE(list.getScreenClipInfo().clip);
         return scrolledAway(list, [&list] { list.setPosition(-100, 100); });
     }},
    {"InAClipPanel", [](KeptDrawing& t) { return scrolledAway(holding<ClipPanel>(*t.screen)); }},
    {"InAScrollContainerInAClipPanel",
     [](KeptDrawing& t) {
         auto& panel = holding<ClipPanel>(*t.screen);
         auto* list = panel.createChild<ScrollContainer>();
         list->setSize(400, 200);
         // The outer one takes it away, the inner one narrows.
         return Holder{*list, [&panel](bool away) { scrollAway(panel, away); }, [list] { list->setSize(100, 100); }};
     }},
    {"InAScrollContainerInAScrollContainer",
     [](KeptDrawing& t) {
         auto& outer = holding<ScrollContainer>(*t.screen);
         auto* inner = outer.createChild<ScrollContainer>();
         inner->setPosition(0, 20);
         inner->setSize(400, 180);
         return Holder{*inner, [&outer](bool away) { scrollAway(outer, away, {0, 400}); },
                       [&outer] { outer.setSize(100, 100); }};
     }},
    {"OnTheModalScreen", [](KeptDrawing& t) { return scrolledAway(shownModalScreen(t)); }},
    {"InAPanelOnTheModalScreen", [](KeptDrawing& t) { return scrolledAway(holding(shownModalScreen(t))); }},
    {"InAScaledPanel",
     [](KeptDrawing& t) {
         auto& panel = holding(*t.screen);
         panel.setScale(0.75f);
         return scrolledAway(panel);
     }},
    {"InAPanelThatOnlyAScaleBringsIntoSight",
     [](KeptDrawing& t) {
         auto* shrunk = t.screen->createChild<Panel>();
         shrunk->setSize(1280, 720);
         shrunk->setAchorPoint({0, 0});
         shrunk->setScale(0.5f);
         auto& panel = holding(*shrunk);
         panel.setPosition(1400, 100);
         return scrolledAway(panel);
     }},
    {"InAClipPanelThatLeavesTheScreen",
     [](KeptDrawing& t) { return leavingWithItsClip<ClipPanel>(t, belowTheScreen); }},
    {"InAListThatLeavesTheScreen",
     [](KeptDrawing& t) { return leavingWithItsClip<ScrollContainer>(t, belowTheScreen); }},
    {"InAClipPanelOutsideTheClipRoundIt",
     [](KeptDrawing& t) { return leavingWithItsClip<ClipPanel, ClipPanel>(t, outOfTheClipRound); }},
    {"InAClipPanelInsideAClipThatShowsNothing",
     [](KeptDrawing& t) { return leavingWithItsClip<ClipPanel, ClipPanel>(t, shutBy); }},
    {"InAListInsideAClipThatShowsNothing",
     [](KeptDrawing& t) { return leavingWithItsClip<ScrollContainer, ClipPanel>(t, shutBy); }},
    {"OfItsOwnClassInAListThatLeavesTheScreen",
     [](KeptDrawing& t) { return leavingWithItsClip<ScrollContainer>(t, belowTheScreen); }, "OwnPanel"},
    {"OfItsOwnClassInAClipPanelOutsideTheClipRoundIt",
     [](KeptDrawing& t) { return leavingWithItsClip<ClipPanel, ClipPanel>(t, outOfTheClipRound); }, "OwnPanel"},
    {"InATintedPanel",
     [](KeptDrawing& t) {
         auto& panel = holding(*t.screen);
         panel.setTintColor({1, 0.75f, 0.75f, 1});
         return scrolledAway(panel);
     }},
    {"TurnedOnTheScreen", [](KeptDrawing& t) { return scrolledAway(*t.screen); }, "Panel", tilted},
    {"ShrunkInAListThatLeavesTheScreen",
     [](KeptDrawing& t) { return leavingWithItsClip<ScrollContainer>(t, belowTheScreen); }, "Panel", shrunk},
    {"ShearedInAClipPanelOutsideTheClipRoundIt",
     [](KeptDrawing& t) { return leavingWithItsClip<ClipPanel, ClipPanel>(t, outOfTheClipRound); }, "Panel", sheared},
    {"TurnedInAScaledPanel",
     [](KeptDrawing& t) {
         auto& panel = holding(*t.screen);
         panel.setScale(0.75f);
         return scrolledAway(panel);
     },
     "Panel", tilted},
    {"TurnedOfItsOwnClassInAList", inContainer<DynamicallyScrollContainer>, "OwnPanel", tilted},
    {"TurnedOfItsOwnClassInsideAClipThatShowsNothing",
     [](KeptDrawing& t) { return leavingWithItsClip<ClipPanel, ClipPanel>(t, shutBy); }, "OwnPanel", tilted},
    {"InAScrollContainerInATurnedPanel",
     [](KeptDrawing& t) {
         auto& panel = holding(*t.screen);
         panel.setRotation(0.1f);
         auto* list = panel.createChild<ScrollContainer>();
         list->setSize(400, 200);
         return scrolledAway(*list, [list] { list->setSize(100, 100); });
     }},
    {"InAScrollContainerWhoseClipReachesBeyondIt",
     [](KeptDrawing& t) {
         auto& list = holding<ScrollContainer>(*t.screen);
         list.setClipRectOffset({20, 50});
         // Scrolled so that the top of the window lies above the container, in the part of the clip beyond it, which
         // narrowing takes away.
         list.setScrollPosition(0, 60);
         return scrolledAway(list, [&list] { list.setClipRectOffset({}); });
     }},
    {"InATabPage",
     [](KeptDrawing& t) {
         IWindow& page = holding(*t.screen);
         IWindow& other = holding(*t.screen);
         other.setBgStyle("green");
         auto* bar = t.screen->createChild<TabBar>();
         bar->setPosition(100, 310);
         bar->setSize(200, 40);
         bar->setBindingView({&page, &other});
         bar->setPageCount(2);
         bar->setSelectedView();
         // The other tab hides the page.
         return Holder{page, [bar](bool away) { bar->setSelectedIndex(away ? 1 : 0); }};
     }},
    {"OnTheParticleScreen", [](KeptDrawing& t) { return scrolledAway(*t.ui.getParticleScreen()); }},
};

struct Way {
    const char* name;
    std::function<void(Subject&)> change;
    std::function<void(Subject&)> before = {};
};

/// A green square, made before it joins `parent`, so that only joining tells that it is there.
void addSquare(IWindow& parent, const Rect& rect, size_t index = IWindow::kOnTop)
{
    auto square = std::make_unique<Panel>();
    square->setPosition(rect.origin());
    square->setSize(rect.size());
    square->setBgStyle("green");
    parent.addChild(std::move(square), index);
}

/// The image of the window's first picture, on `file`.
void defineArt(KeptDrawing& test, const char* file)
{
    EXPECT_TRUE(test.resources.parseImagePieceFromXml(
        test.host.dataDirectory().string(), std::string(R"(<List><ImageList><Image id="subject_art" file_name=")") +
                                                file +
                                                R"(" width="8" height="8"/></ImageList><PieceList>
            <Piece id="subject_green" image_id="subject_art" x="0" y="0" width="8" height="8"/></PieceList></List>)"));
}

const Way kWays[] = {
    {"moved", [](Subject& s) { s.window.setPosition(60, 50); }},
    {"resized", [](Subject& s) { s.window.setSize(160, 100); }},
    {"scaled", [](Subject& s) { s.window.setScale(1.25f); }},
    {"turned", [](Subject& s) { s.window.setRotation(0.2f); }},
    {"its pivot moved", [](Subject& s) { s.window.setAchorPoint({0, 0}); },
     [](Subject& s) { s.window.setScale(1.25f); }},
    {"sheared",
     [](Subject& s) {
         Matrix shear(1);
         shear[1][0] = 0.25f;
         s.window.setTransformMatrix(shear);
     }},
    {"half transparent", [](Subject& s) { s.window.setAlpha(0.5f); }},
    {"transparent", [](Subject& s) { s.window.setAlpha(0); }},
    {"tinted", [](Subject& s) { s.window.setTintColor({1, 0.5f, 0.5f, 1}); }},
    {"a picture in it tinted", [](Subject& s) { s.green.setTintColor({0.5f, 0.5f, 1, 1}); }},
    {"recoloured",
     [](Subject& s) { s.window.setColorTransform(Matrix({0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1})); }},
    {"given another style", [](Subject& s) { s.window.setBgStyle("green"); }},
    {"given a style on another image", [](Subject& s) { s.window.setBgStyle("blue"); }},
    {"its style defined again", [](Subject& s) { s.test.defineStyle("subject", "green"); }},
    {"a picture given another piece", [](Subject& s) { s.green.setPieceInfo("red"); }},
    {"a picture drawn at its piece's own size",
     [](Subject& s) { s.green.setScaleMode(Picture::SCALE_MODE::NO_SCALE); }},
    {"a picture's image drawn from another file", [](Subject& s) { defineArt(s.test, "blue.png"); }},
    {"a picture's image loaded in the background",
     [](Subject&) { engine::TextureCache::getInstance().finishLoading(); },
     [](Subject& s) { s.test.resources.setImageLoadingType("subject_art", ImageInfo::LOADING_TYPE::ASYNCHRONOUS); }},
    {"its number changed", [](Subject& s) { s.label.setText("345"); }},
    {"its number enlarged", [](Subject& s) { s.label.setFontSize(48); }},
    {"its number recoloured", [](Subject& s) { s.label.setColorStyle("subject_text"); }},
    {"its number aligned to the left", [](Subject& s) { s.label.setLabelState(Label::LABEL_STATE_CENTER, false); }},
    {"hidden", [](Subject& s) { s.window.setVisible(false); }},
    {"shown", [](Subject& s) { s.window.setVisible(true); }, [](Subject& s) { s.window.setVisible(false); }},
    {"a picture in it hidden", [](Subject& s) { s.blue.setVisible(false); }},
    {"disabled", [](Subject& s) { s.window.setEnable(false); }},
    {"enabled", [](Subject& s) { s.window.setEnable(true); }, [](Subject& s) { s.window.setEnable(false); }},
    {"disabled with its holder", [](Subject& s) { s.holder.setEnable(false); }},
    {"pressed", [](Subject& s) { s.test.ui.setTouchedWindow(&s.window); }},
    {"a picture put on top", [](Subject& s) { s.green.bringToTop(); }},
    {"its pictures swapped", [](Subject& s) { s.window.swapChidren(&s.green, &s.blue); }},
    {"given a child beneath the others", [](Subject& s) { addSquare(s.window, {20, 20, 90, 50}, 0); }},
    {"given a child on top", [](Subject& s) { addSquare(s.window, {80, 50, 30, 20}); }},
    {"a picture taken out", [](Subject& s) { s.window.removeChild(&s.blue); }},
    {"a picture moved to its holder", [](Subject& s) { s.holder.addChild(&s.blue); }},
    {"clipped", [](Subject& s) { s.window.setClipRect(Rect{0, 0, 60, 40}); }},
    {"unclipped", [](Subject& s) { s.window.setClipRect(std::nullopt); },
     [](Subject& s) { s.window.setClipRect(Rect{0, 0, 60, 40}); }},
    {"clipped more tightly by its holder", [](Subject& s) { s.narrow(); }},
    {"scrolled", [](Subject& s) { s.window.setScrollPosition(10, 5); }},
    {"shifted", [](Subject& s) { s.window.setOffsetPosition({10, 5}); }},
    {"given a node",
     [](Subject& s) {
         struct Patch : engine::Node {
             void draw() override { engine::Graphics::getInstance().fillRect({0, 0, 20, 20}, {0, 1, 0, 1}); }
         };
         s.window.addNode(engine::makeRef<Patch>().get(),
                          IWindow::NODE_LAYER_FLAG_FRONT | IWindow::NODE_LAYER_UPDATE_POSITION);
     }},
    {"its holder moved", [](Subject& s) { s.holder.setPosition(s.holder.getPosition() + Point{20, 10}); }},
    {"its holder scrolled a little",
     [](Subject& s) { s.holder.setScrollPosition(s.holder.getScrollPosition() + Point{10, 10}); }},
    {"its matrix taken away",
     [](Subject& s) {
         s.window.setRotation(0);
         s.window.setScale(1);
         s.window.setTransformMatrix(std::nullopt);
     },
     [](Subject& s) { s.window.setRotation(0.3f); }},
};

/// Each way a window can change, in each place: in sight, out of sight, and as it comes into sight or goes out of it.
struct KeptWays : KeptDrawing, testing::WithParamInterface<Place> {
    // Small, as it draws often.
    KeptWays() : KeptDrawing(640, 360)
    {
        UiParser::getInstance().addParser<OwnPanel>("OwnPanel");
        EXPECT_TRUE(resources.parseColorStyleFromXml(
            R"(<List><ColorStyle id="subject_text"><normal value="00C800"/></ColorStyle></List>)"));
    }

    Subject loadSubject(const Holder& holder)
    {
        EXPECT_TRUE(resources.parseBitmapStyleFromXml(
            R"(<List><BitmapStyle id="subject" auto_bitmap=""><normal piece_id="red"/></BitmapStyle></List>)"));
        defineArt(*this, "green.png");
        resources.setImageLoadingType("subject_art", ImageInfo::LOADING_TYPE::SYNCHRONOUS);
        IWindow* window = UiParser::getInstance().loadFromXml(std::string("<") + GetParam().subjectClass +
                                                                  R"( x="40" y="40" width="120" height="80"
            style="subject"><Picture x="10" y="10" width="40" height="40"><piece_id>subject_green</piece_id>
            <scale_mode>stretch</scale_mode></Picture><Picture x="30" y="30" width="40" height="40">
            <piece_id>blue</piece_id><scale_mode>stretch</scale_mode></Picture><Label width="120" height="80">
            <font_size>32</font_size><text_align>center</text_align></Label>)" +
                                                                  "</" + GetParam().subjectClass + ">",
                                                              holder.holder);
        auto& label = dynamic_cast<Label&>(child(*window, 2));
        label.setInt(12);
        if (GetParam().matrix)
            GetParam().matrix(*window);
        IWindow& holding = holder.holder;
        std::function<void()> narrow =
            holder.narrow ? holder.narrow : [&holding] { holding.setClipRect(Rect{0, 0, 100, 100}); };
        return {*window,
                dynamic_cast<Picture&>(child(*window, 0)),
                dynamic_cast<Picture&>(child(*window, 1)),
                label,
                holding,
                std::move(narrow),
                *this};
    }

    /// Numbered squares round the place, as a screen has: a row under all else, and one over the holder's corner. They
    /// make the screen's record long enough to keep where its triangles went among the batches.
    static void surround(IWindow& root)
    {
        for (int cell = 0; cell < 20; ++cell) {
            IWindow& square = numberedSquare(root, {static_cast<float>(cell * 60), 0}, 0);
            square.setBgStyle(cell % 3 == 0 ? "green" : "red");
        }
        numberedSquare(root, {470, 270}, IWindow::kOnTop);
    }

    static IWindow& numberedSquare(IWindow& root, Point at, size_t index)
    {
        auto* square = root.addChild(std::make_unique<Panel>(), index);
        square->setPosition(at);
        square->setSize(50, 50);
        square->setBgStyle("red");
        auto* label = square->createChild<Label>();
        label->setSize(50, 50);
        label->setFontSize(24);
        label->setInt(static_cast<int>(at.x) / 60);
        return *square;
    }

    static IWindow& rootOf(IWindow& window)
    {
        IWindow* root = &window;
        while (root->getParent())
            root = root->getParent();
        return *root;
    }

    /// The window in its place, round which `surround` puts its squares, as `way` finds it, and drawn long enough for
    /// the screen to lay out its record for patching, and to keep where its triangles went.
    Subject loadKept(const Holder& holder, const Way& way)
    {
        Subject subject = loadSubject(holder);
        surround(rootOf(holder.holder));
        if (way.before)
            way.before(subject);
        drawKept(6);
        return subject;
    }

    /// What the modal and the particle screen hold before any case, which `clearScreens` leaves there.
    [[nodiscard]] std::vector<IWindow*> residents() const
    {
        std::vector<IWindow*> windows = ui.getModalScreen()->getChildren();
        std::ranges::copy(ui.getParticleScreen()->getChildren(), std::back_inserter(windows));
        return windows;
    }

    /// Takes away what a case added to the screens, and undoes what it did to them. `residents` were there before.
    void clearScreens(const std::vector<IWindow*>& residents)
    {
        screen->removeAllChildren();
        ModalScreen& modal = *ui.getModalScreen();
        for (IWindow* root : {static_cast<IWindow*>(screen.get()), static_cast<IWindow*>(&modal),
                              static_cast<IWindow*>(ui.getParticleScreen())}) {
            for (IWindow* window : std::vector(root->getChildren())) {
                if (std::ranges::find(residents, window) == residents.end())
                    window->removeFromParent();
            }
            root->setPosition(0, 0);
            root->setScrollPosition(0, 0);
            root->setClipRect(std::nullopt);
            root->setEnable(true);
        }
        modal.setVisible(false);
    }
};

/// When the window changes: in sight, or while it is away in one of the ways that take it out of sight.
enum class When { IN_SIGHT, OUT_OF_SIGHT, AS_IT_COMES_BACK, AS_IT_LEAVES };

TEST_P(KeptWays, EachChangeDrawsAsAFreshFrameWould)
{
    const std::vector<IWindow*> residents = this->residents();
    const std::pair<When, const char*> whens[] = {
        {When::IN_SIGHT, ""},
        {When::OUT_OF_SIGHT, ", out of sight"},
        {When::AS_IT_COMES_BACK, ", as it comes back into sight"},
        {When::AS_IT_LEAVES, ", as it goes out of sight"},
    };
    for (const auto& [when, whenName] : whens) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(way.name) + whenName);
            const Holder holder = GetParam().build(*this);
            Subject subject = loadKept(holder, way);
            const engine::Image unchanged = screenshot();
            switch (when) {
            case When::IN_SIGHT: way.change(subject); break;
            case When::OUT_OF_SIGHT:
                holder.leave(true);
                drawKept(4);
                way.change(subject);
                drawKept(4);
                holder.leave(false);
                break;
            case When::AS_IT_COMES_BACK:
                holder.leave(true);
                drawKept(4);
                way.change(subject);
                holder.leave(false);
                break;
            case When::AS_IT_LEAVES:
                // What is left on the screen is compared.
                way.change(subject);
                holder.leave(true);
                break;
            }
            const FramesOfAChange frames = drawFramesOfAChange();
            // Gone, it shows no change, and leaves nothing behind.
            if (when != When::AS_IT_LEAVES)
                EXPECT_FALSE(frames.fresh == unchanged) << "the change shows";
            EXPECT_TRUE(frames.changed == frames.fresh);
            EXPECT_TRUE(frames.kept == frames.fresh);
            EXPECT_LE(frames.changedCalls, frames.freshCalls);
            EXPECT_LE(frames.keptCalls, frames.freshCalls);
            clearScreens(residents);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, KeptWays, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& place) { return std::string(place.param.name); });

/// The window below the root that holds `window`, or the window itself.
IWindow& belowTheRoot(IWindow& window)
{
    IWindow* below = &window;
    while (below->getParent() && below->getParent()->getParent())
        below = below->getParent();
    return *below;
}

void setShownByAlpha(IWindow& window, bool shown)
{
    Color tint = window.getTintColor();
    tint.a = shown ? 1.0f : 0.0f;
    window.setTintColor(tint);
}

void setVisibleInTurn(IWindow& first, IWindow& second, bool visible)
{
    first.setVisible(visible);
    second.setVisible(visible);
}

/// How a window comes to be not shown, and shown again.
struct Hiding {
    const char* name;
    std::function<void(Subject&)> hide;
    std::function<void(Subject&)> show;
};

const Hiding kHidings[] = {
    {"hidden itself", [](Subject& s) { s.window.setVisible(false); }, [](Subject& s) { s.window.setVisible(true); }},
    {"transparent itself", [](Subject& s) { setShownByAlpha(s.window, false); },
     [](Subject& s) { setShownByAlpha(s.window, true); }},
    {"hidden with its holder", [](Subject& s) { s.holder.setVisible(false); },
     [](Subject& s) { s.holder.setVisible(true); }},
    {"transparent with what holds it on the screen", [](Subject& s) { setShownByAlpha(belowTheRoot(s.holder), false); },
     [](Subject& s) { setShownByAlpha(belowTheRoot(s.holder), true); }},
    {"hidden itself again after it was shown",
     [](Subject& s) {
         s.window.setVisible(false);
         s.test.drawKept(2);
         s.window.setVisible(true);
         // Long enough for the screen to hold a copy of what it draws.
         s.test.drawKept(6);
         s.window.setVisible(false);
     },
     [](Subject& s) { s.window.setVisible(true); }},
    {"hidden itself and with its holder, which is shown last",
     [](Subject& s) { setVisibleInTurn(s.window, s.holder, false); },
     [](Subject& s) { setVisibleInTurn(s.window, s.holder, true); }},
    {"hidden with its holder and itself, which is shown last",
     [](Subject& s) { setVisibleInTurn(s.holder, s.window, false); },
     [](Subject& s) { setVisibleInTurn(s.holder, s.window, true); }},
};

/// Each way a window can change while it is not shown, in places where something keeps what holds it.
struct KeptHidden : KeptWays {};

TEST_P(KeptHidden, EachChangeWhileNotShownDrawsAsAFreshFrameWouldOnceShown)
{
    const std::vector<IWindow*> residents = this->residents();
    for (const Hiding& hiding : kHidings) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(way.name) + ", " + hiding.name);
            const Holder holder = GetParam().build(*this);
            Subject subject = loadKept(holder, way);
            // What holds it takes in that it went, and is kept without it, before it changes.
            hiding.hide(subject);
            drawKept(4);
            way.change(subject);
            drawKept(4);
            hiding.show(subject);
            draw();
            const engine::Image shown = screenshot();
            const uint32_t shownCalls = drawCalls();
            drawKept();
            const engine::Image kept = screenshot();

            UiRenderer::getInstance().setKeeping(false);
            draw();
            UiRenderer::getInstance().setKeeping(true);
            EXPECT_TRUE(shown == screenshot());
            EXPECT_TRUE(kept == screenshot());
            EXPECT_LE(shownCalls, drawCalls());
            clearScreens(residents);
        }
    }
}

/// Holders that keep what they draw, choose which children they draw or keep which they drew, a list that chooses them
/// by a rule of its own, a page that a tab bar shows, the screen of effects, and one window of a class that draws
/// afresh.
std::vector<Place> hidingPlaces()
{
    const std::set<std::string_view> names = {"InAPanel",
                                              "ThreeLevelsDown",
                                              "InAScrollContainer",
                                              "InAList",
                                              "InAFoldedList",
                                              "InAClipPanel",
                                              "InAPanelOnTheModalScreen",
                                              "InATabPage",
                                              "OnTheParticleScreen",
                                              "OfItsOwnClassInAListThatLeavesTheScreen"};
    std::vector<Place> places;
    std::ranges::copy_if(kPlaces, std::back_inserter(places),
                         [&](const Place& place) { return names.contains(place.name); });
    return places;
}

INSTANTIATE_TEST_SUITE_P(Places, KeptHidden, testing::ValuesIn(hidingPlaces()),
                         [](const testing::TestParamInfo<Place>& place) { return std::string(place.param.name); });

}  // namespace

/// Cards of numbered squares, a few levels below the screen as on a bingo table: a card keeps its drawing, and holds
/// a clip panel, which draws afresh and keeps which children it drew, and a list.
struct KeptCards : KeptBoard {
    KeptCards()
    {
        screen->removeAllChildren();
        for (int card = 0; card < 2; ++card) {
            IWindow* table = load(R"(<Panel width="640" height="400"><Panel x="20" y="20" width="600" height="300"/>
                </Panel>)");
            table->setPosition(static_cast<float>(card * 640), 0);
            auto* content = child(*table).createChild<ClipPanel>();
            content->setSize(300, 100);
            fillRow(*content);
            cards.push_back(&child(*table));
            clipped.push_back(content);
            auto* row = child(*table).createChild<ScrollContainer>();
            row->setPosition(0, 150);
            row->setSize(200, 50);
            fillRow(*row);
            row->updateContainer();
            lists.push_back(row);
            for (int cell = 0; cell < 4; ++cell)
                fillCell(*cards.back(), cell);
        }
    }

    /// A square with a number in it, directly on the card.
    static void fillCell(IWindow& card, int cell)
    {
        auto* square = card.createChild<Panel>();
        square->setPosition(static_cast<float>(320 + cell * 60), 0);
        square->setSize(50, 50);
        square->setBgStyle(cell % 2 == 0 ? "green" : "red");
        auto* label = square->createChild<Label>();
        label->setSize(50, 50);
        label->setFontSize(24);
        label->setInt(cell);
    }

    IWindow& cell(int card, int index) const { return *cards[static_cast<size_t>(card)]->getChild(2 + index); }

    std::vector<IWindow*> cards;
    std::vector<ClipPanel*> clipped;
    std::vector<ScrollContainer*> lists;
};

TEST_F(KeptCards, AChangeDeepBelowTheScreenDrawsAsAFreshFrameWouldInItsFrameAndAfter)
{
    const auto number = [](IWindow& square) -> Label& { return dynamic_cast<Label&>(child(square)); };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a number gains digits", [&] { number(cell(0, 1)).setText("888"); }},
        {"numbers on both cards change at once", [&] { number(cell(0, 2)).setInt(5), number(cell(1, 2)).setInt(6); }},
        {"a square takes another image", [&] { cell(1, 0).setBgStyle("blue"); }},
        {"a square is hidden", [&] { cell(0, 3).setVisible(false); }},
        {"and shown", [&] { cell(0, 3).setVisible(true); }},
        {"a square is scaled over its neighbour", [&] { cell(0, 0).setScale(1.5f); }},
        {"and put on top", [&] { cell(0, 0).bringToTop(); }},
        {"a square moves off the card and the screen", [&] { cell(1, 1).setPosition(1400, 0); }},
        {"and comes back elsewhere", [&] { cell(1, 1).setPosition(100, 330); }},
        {"a number in the clip panel grows", [&] { labelIn(*clipped[0], 1).setText("2222"); }},
        {"one moves in its clip", [&] { labelIn(*clipped[1], 5).setPosition(125, 50); }},
        {"one leaves it", [&] { labelIn(*clipped[1], 5).setPosition(125, 150); }},
        {"a number in a list changes", [&] { labelIn(*lists[0], 2).setText("77"); }},
        {"the list scrolls", [&] { lists[0]->setScrollPosition(75, 0); }},
        {"a number leaves its square", [&] { cell(1, 3).removeAllChildren(); }},
        {"the card moves", [&] { cards[1]->setPosition(0, 400); }},
    };
    expectEachAsDrawnAfresh(changes);
}
