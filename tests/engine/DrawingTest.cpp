/*
 * Draws small scenes into a 200 x 200 surface and checks single pixels, whole pictures or the
 * number of draw calls. Most expected colours follow from the blend arithmetic over a plain
 * background. Pixel rows count from the bottom, while a screenshot starts with its top row. A GL
 * error left behind by a case also fails it, because the fixture asks for one at the end.
 */
#include "EngineFixture.h"

#include "engine/BitmapTextNode.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteBatch.h"
#include "engine/TextNode.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

class DrawingTest : public DrawingFixture {
protected:
    DrawingTest() { writeSheet(); }

    // The colour is straight, not premultiplied by its alpha. The sprite covers the pixel at (100,
    // 100), which most cases read.
    Ref<Sprite> square(const std::string& name, Rgba8 straightColor)
    {
        writeAsset(name, encodePng(filledImage(20, 20, straightColor)));
        const auto sprite = Sprite::fromFile(name);
        sprite->setPosition({100, 100});
        return sprite;
    }

    // The background has a blue of 0.8 * 255 = 204, which the expected values below start from.
    Rgba8 overBlue(Node& node)
    {
        graphics.beginFrame();
        graphics.fillRect({0, 0, kSide, kSide}, {0, 0, 0.8f, 1});
        node.visit();
        return pixelAt(100, 100);
    }
};

TEST_F(DrawingTest, BlendsPremultipliedAndAdditive)
{
    const auto halfRed = square("red.png", {255, 0, 0, 128});
    // An alpha of 128 / 255 gives 128 red and leaves about half of the blue: 204 * 0.498 = 102.
    EXPECT_THAT(overBlue(*halfRed), IsColor(128, 0, 102));
    halfRed->setOpacity(128);
    // The two alphas multiply to about 0.25, so red is 64 and blue 204 * 0.75 = 153. Added instead
    // of blended, the same sprite leaves the blue at 204.
    EXPECT_THAT(overBlue(*halfRed), IsColor(64, 0, 153));
    halfRed->setBlend(Blend::Additive);
    EXPECT_THAT(overBlue(*halfRed), IsColor(64, 0, 204));

    graphics.fillRect({0, 0, kSide, kSide}, {0, 1, 0, 0.5f});
    EXPECT_THAT(pixelAt(100, 100), IsColor(32, 128, 102)) << "the sprite's blend must not linger";
}

TEST_F(DrawingTest, TintAndOffsetLeaveTransparentPixelsAlone)
{
    const auto grey = square("grey.png", {100, 100, 100, 255});
    grey->setColor({3, 1, 0, 1});
    grey->setColorOffset({0, 0.2f, 0, 0});
    // Red is 3 * 100, clamped to 255; green is 100 plus the offset of 0.2 * 255 = 51; blue is
    // multiplied by 0.
    EXPECT_THAT(overBlue(*grey), IsColor(255, 151, 0));

    const auto clear = square("clear.png", {255, 255, 255, 0});
    clear->setColorOffset({1, 1, 1, 1});
    EXPECT_THAT(overBlue(*clear), IsColor(0, 0, 204));
}

TEST_F(DrawingTest, TurnsSpritesClockwiseAndMirrorsThem)
{
    const auto sprite = Sprite::fromFile("fx/sheet.png");
    sprite->setPosition({100, 100});
    sprite->setScale(4);
    sprite->setRotation(90);
    graphics.beginFrame();
    graphics.modelView().translate(0, 0, 1);
    sprite->visit();
    // Scaled and turned, the sheet is 32 wide and 64 high. Its red left half now points up, and x
    // = 125 lies outside it.
    EXPECT_THAT(pixelAt(100, 125), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt(100, 75), IsColor(0, 255, 0));
    EXPECT_THAT(pixelAt(125, 100), IsColor(0, 0, 0));
    EXPECT_EQ(screenshot().at(100, 75), kRed) << "a screenshot has its top row first";

    sprite->setScale({-4, 4});
    draw(*sprite);
    EXPECT_THAT(pixelAt(100, 125), IsColor(0, 255, 0));
}

TEST_F(DrawingTest, ScissorIsInViewPointsAlsoWhenTheViewportIsScaled)
{
    graphics.setViewport({100, 0, 100, 100});
    graphics.beginFrame();
    // The viewport shows the 200 points of the view in 100 pixels, starting at x = 100. So x from
    // 20 to 80 becomes pixels 110 to 139, and y from 40 to 60 becomes 20 to 29.
    graphics.setScissor(Rect{20, 40, 60, 20});
    graphics.fillRect({0, 0, kSide, kSide}, kWhite);
    for (const auto& [x, y] : {std::pair{110, 20}, {139, 29}})
        EXPECT_THAT(pixelAt(x, y), IsColor(255, 255, 255));
    for (const auto& [x, y] : {std::pair{109, 20}, {110, 19}, {140, 29}, {139, 30}})
        EXPECT_THAT(pixelAt(x, y), IsColor(0, 0, 0));

    graphics.setScissor(std::nullopt);
    graphics.fillRect({0, 0, kSide, kSide}, kWhite);
    EXPECT_THAT(pixelAt(190, 90), IsColor(255, 255, 255));
}

TEST_F(DrawingTest, TwoThousandSpritesOfABatchAreOneDrawCall)
{
    SpriteBatch batch;
    ASSERT_TRUE(batch.loadTexture("fx/sheet.png", 29));
    for (int i = 0; i < 2000; ++i) {
        // The first sprite shows the green half and is added before its neighbours, which overlap
        // it. Only its higher z order can make the pixel at (1, 1) green.
        const bool onTop = i == 0;
        const auto sprite = makeRef<Sprite>(makeRef<SpriteFrame>(batch.texture(), Rect{onTop ? 8.f : 0.f, 0, 8, 8}));
        sprite->setPosition({static_cast<float>(i % 50 * 4), static_cast<float>(i / 50 * 4)});
        batch.addChild(sprite, onTop ? 1 : 0);
    }
    draw(batch);
    EXPECT_EQ(graphics.drawCallCount(), 1u);
    EXPECT_THAT(pixelAt(1, 1), IsColor(0, 255, 0));
    EXPECT_THAT(pixelAt(196, 156), IsColor(255, 0, 0));
}

TEST_F(DrawingTest, WithoutRasterisingDrawsAreOnlyCounted)
{
    const auto sprite = square("red.png", kRed);
    // Clears the surface while rasterising is still on, so that the black expected below does not
    // hang on a later clear.
    graphics.beginFrame();
    graphics.setRasterizing(false);
    draw(*sprite);
    graphics.setRasterizing(true);
    EXPECT_EQ(graphics.drawCallCount(), 1u);
    EXPECT_THAT(pixelAt(100, 100), IsColor(0, 0, 0));
    draw(*sprite);
    EXPECT_THAT(pixelAt(100, 100), IsColor(255, 0, 0));
}

TEST_F(DrawingTest, ADownSampledTextureKeepsItsSize)
{
    Director::getInstance().setDownSampled(true);
    const auto sprite = Sprite::fromFile("fx/sheet.png");
    // The setting matters while the texture loads, so it is switched back at once.
    Director::getInstance().setDownSampled(false);
    sprite->setAnchor({0, 0});
    draw(*sprite);
    EXPECT_THAT(pixelAt(14, 7), IsColor(0, 255, 0));
    // At half resolution the sample point lies a quarter of the way from a red to a green texel,
    // giving 191 red and 64 green. The sprite still covers 16 x 8.
    EXPECT_THAT(pixelAt(7, 4), IsColor(191, 64, 0));
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsLoggedAndDrawsNothing)
{
    ShaderProgram program;
    EXPECT_FALSE(program.build("broken", "void main() { gl_Position = vec4(0.0); }", "nonsense", {}));
    EXPECT_TRUE(host.logged("broken"));
    // Drawing with the failed program must be harmless: the fixture's final check expects no GL
    // error.
    graphics.drawTriangleStrip({program}, {}, 3);
}

TEST_F(DrawingTest, ThePictureIsTheSameAfterTheContextWasLost)
{
    installFonts();
    // This texture is made from text, so there is no image file to load it from again.
    const Ref<Texture> word = TextRenderer::getInstance().toTexture("Bingo", {.size = 30});
    Node scene;
    scene.addChild(square("red.png", kRed));
    scene.addChild(makeRef<Sprite>(makeRef<SpriteFrame>(word, Rect{0, 0, word->size().width, word->size().height})));
    scene.addChild(makeRef<TextNode>("Lottaroo", TextStyle{.size = 24, .underline = true}));
    scene.children()[1]->setPosition({100, 40});
    scene.children()[2]->setPosition({100, 160});
    // From here on only the sprite owns this texture, so restoring the cache's entries alone would
    // not bring it back.
    TextureCache::getInstance().remove("red.png");

    ShaderProgram program;
    ASSERT_TRUE(program.build(
        "second unit",
        "attribute vec4 a_position; uniform mat4 u_mvpMatrix; void main() { gl_Position = u_mvpMatrix * a_position; }",
        "precision mediump float; uniform sampler2D u_second; uniform vec2 u_at;"
        "void main() { gl_FragColor = texture2D(u_second, u_at); }",
        {{"a_position", kPositionSlot}}));
    // The uniforms are set once, before the context is lost, and must hold again afterwards. The
    // sheet is bound to the second unit and sampled in its green half.
    program.setUniform("u_second", 1);
    program.setUniform("u_at", Vec2{0.75f, 0.5f});
    const Ref<Texture> sheet = TextureCache::getInstance().load("fx/sheet.png");
    const auto paint = [&] {
        draw(scene);
        const std::array<Vec2, 3> corner{{{0, 0}, {20, 0}, {0, 20}}};
        graphics.drawTriangleStrip({program, word.get(), sheet.get()}, {{kPositionSlot, 2, corner.data()}}, 3);
        return screenshot();
    };
    const Image before = paint();
    EXPECT_THAT(pixelAt(2, 2), IsColor(0, 255, 0));

    int notified = 0;
    // Observed under the literal name but removed by the constant, so the two must stay equal.
    NotificationCenter::getInstance().addObserver(this, "gl_context_restored", [&] { ++notified; });
    gl.loseAndRecreate();
    Director::getInstance().restoreContext();
    NotificationCenter::getInstance().removeObserver(this, kContextRestored);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(paint() == before);
}

TEST_F(DrawingTest, BitmapTextIsWrappedAlignedAndFaded)
{
    writeAsset("fx/digits.fnt", R"(<font image="sheet.png" lineHeight="12">
        <glyph code="49" x="0" y="0" width="8" height="8" left="1" top="2" advance="10"/>
        <glyph code="50" x="8" y="0" width="8" height="8" left="1" top="2" advance="10"/>
        <glyph code="32" x="0" y="0" width="0" height="0" advance="4"/></font>)");
    const auto text = BitmapTextNode::create("1?11 2", "fx/digits.fnt", 35, TextAlign::Right);
    // The "?" has no glyph and takes no room. "111" is 30 wide, and " 2" would make it 44, over
    // the limit of 35, so there are two lines of 12.
    EXPECT_EQ(text->size(), (Size{30, 24}));
    text->setAnchor({0, 0});
    text->setOpacity(128);
    draw(*text);
    EXPECT_EQ(graphics.drawCallCount(), 1u);
    // The first line's glyphs start 2 below the top at 24, so they reach up to row 21. On the
    // second line the "2" is aligned right and begins at x = 21.
    EXPECT_THAT(pixelAt(1, 21), IsColor(128, 0, 0));
    EXPECT_THAT(pixelAt(1, 22), IsColor(0, 0, 0));
    EXPECT_THAT(pixelAt(25, 5), IsColor(0, 128, 0));
    EXPECT_THAT(pixelAt(5, 5), IsColor(0, 0, 0));
}

}  // namespace
}  // namespace engine
