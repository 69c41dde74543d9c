/*
 * Checks text from the breaking of lines through glyph rasterising to the pixels on screen. Line
 * breaking is tested with a made-up width of 1 per character, and font faces are compared with
 * faces that have a file to themselves. The other tests go through TextRenderer, which measures,
 * lays out quads over atlas pages or makes a whole texture, and TextNode, which draws. Pictures
 * are judged by how much ink falls in a region, so that small differences in glyph shapes matter
 * little.
 */
#include "EngineFixture.h"

#include "base/StringUtil.h"
#include "engine/FontFace.h"
#include "engine/LineBreaker.h"
#include "engine/TextNode.h"

namespace engine {
namespace {

TEST(LineBreakerTest, BreaksAtLineFeedsThenBlanksThenCharacters)
{
    // With every character 1 wide, a width of 0 means no limit. Blanks at a break are dropped,
    // even a run of four, but those that open or close a paragraph stay. A word wider than the
    // line is cut, bcdefghi at width 4 into bcde and fghi, and a line takes at least one character
    // even when that is too wide, or breaking would never end.
    const struct {
        std::u32string_view text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {U"", 5, {}},
        {U"no limit at all ", 0, {"no limit at all "}},
        {U"a\n\n b\n", 5, {"a", "", " b", ""}},
        {U"ab cd ef", 5, {"ab cd", "ef"}},
        {U"abc    de ", 4, {"abc", "de "}},
        {U"a bcdefghi", 4, {"a", "bcde", "fghi"}},
        {U"ab", 0.5f, {"a", "b"}},
    };
    for (const auto& [text, width, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : breakLines(text, width, [](char32_t, char32_t) { return 1.f; })) {
            lines.push_back(StringUtil::utf32to8(line.text));
            // The width covers just the characters kept, not the blanks dropped at the break.
            EXPECT_EQ(line.width, static_cast<float>(line.text.size()));
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(FontFaceTest, FacesThatShareAFileSetEachGlyphAsAFaceOfItsOwnWould)
{
    const std::string bytes = FileUtil::readDiskFile("/usr/share/fonts/truetype/lato/Lato-Bold.ttf").value();
    const struct {
        float size;
        // The size 33 occurs both slanted and upright, so a shared file that told its users apart
        // by size alone would be caught.
        bool italic;
    } sizes[] = {{20, false}, {33, true}, {47.5f, false}, {33, false}};
    // One opened file serves all the faces in the first list, while each face in the second opens
    // its own. Any setting left in the shared file by another face shows as a difference between
    // the two.
    const std::shared_ptr<FontFile> shared = FontFile::open(bytes);
    ASSERT_TRUE(shared);
    std::vector<std::unique_ptr<FontFace>> together;
    std::vector<std::unique_ptr<FontFace>> alone;
    for (const auto& [size, italic] : sizes) {
        together.push_back(FontFace::open(shared, size, italic));
        alone.push_back(FontFace::open(FontFile::open(bytes), size, italic));
        ASSERT_TRUE(together.back() && alone.back());
    }
    // Turn about, so that each face asks the file right after another size and slant did; the second half pairs the
    // same characters otherwise.
    char32_t previous = 0;
    for (const char32_t code : std::u32string_view(U"AVWay.7QVAyW.a")) {
        for (size_t i = 0; i < std::size(sizes); ++i) {
            SCOPED_TRACE(testing::Message() << "size " << sizes[i].size << (sizes[i].italic ? " italic " : " ")
                                            << static_cast<uint32_t>(code));
            EXPECT_EQ(together[i]->advance(code), alone[i]->advance(code));
            // A face that has been asked nothing yet.
            EXPECT_EQ(together[i]->kerning(previous, code),
                      FontFace::open(FontFile::open(bytes), sizes[i].size, sizes[i].italic)->kerning(previous, code));
            const FontFace::Glyph& mine = together[i]->glyph(code);
            const FontFace::Glyph& own = alone[i]->glyph(code);
            EXPECT_TRUE(mine.picture == own.picture);
            EXPECT_EQ(mine.offset, own.offset);
        }
        previous = code;
    }
    // Shows that the font does kern; otherwise the comparisons above could all be of zeros.
    EXPECT_NE(alone[0]->kerning(U'A', U'V'), 0);
    EXPECT_EQ(together[1]->lineHeight(), alone[1]->lineHeight());
    EXPECT_EQ(together[1]->overhang(), alone[1]->overhang());
}

class TextTest : public DrawingFixture {
protected:
    TextTest() { installFonts(); }

    /// Draws the text with its box in the bottom-left corner.
    Image drawText(std::string_view words, const TextStyle& style)
    {
        TextNode node(words, style);
        node.setAnchor({0, 0});
        draw(node);
        return screenshot();
    }

    /// In whole pixels' worth; `area` counts from the top.
    static int ink(const Image& picture, const Rect& area = {0, 0, kSide, kSide})
    {
        // Sums the red channel only, and partly covered pixels count in part: two pixels of 128
        // and 127 make one whole.
        int sum = 0;
        for (auto y = static_cast<int>(area.y); y < static_cast<int>(area.maxY()); ++y) {
            for (auto x = static_cast<int>(area.x); x < static_cast<int>(area.maxX()); ++x)
                sum += picture.at(x, y).r;
        }
        return sum / 255;
    }

    TextRenderer& text = TextRenderer::getInstance();
};

TEST_F(TextTest, WrapsAtItsWidthAndAlignsEachLine)
{
    const TextStyle style{.font = "Arial", .size = 30, .align = TextAlign::Right, .wrapWidth = 120};
    const float line = text.measure("x", style).height;
    // The box takes the full wrap width, not that of the longest line, since the alignment needs
    // the room.
    EXPECT_EQ(text.measure("Jackpot is", style), (Size{120, 2 * line}));

    const Image picture = drawText("Jackpot is", style);
    // The box stands on the bottom edge of the picture, so its first line starts two line heights
    // above it. The first word reaches into the left half, while the short second line keeps to
    // the last 30 columns of the box.
    EXPECT_GT(ink(picture, {0, kSide - 2 * line, 60, line}), 100);
    EXPECT_EQ(ink(picture, {0, kSide - line, 90, line}), 0);
    EXPECT_GT(ink(picture, {90, kSide - line, 30, line}), 50);
    EXPECT_EQ(ink(picture, {121, 0, 79, kSide}), 0);
}

TEST_F(TextTest, BoldItalicAndUnderlineShow)
{
    const Image plain = drawText("Hill", {.size = 40});
    EXPECT_GT(ink(drawText("Hill", {.size = 40, .bold = true})), ink(plain) * 11 / 10);

    // None of the letters in the word goes below the baseline, so these bottom rows stay empty
    // until an underline is drawn.
    const Rect belowBaseline{0, kSide - 8, kSide, 8};
    EXPECT_EQ(ink(plain, belowBaseline), 0);
    EXPECT_GT(ink(drawText("Hill", {.size = 40, .underline = true}), belowBaseline), 100);

    // The slant pushes the top of the H to the right, out of the first 8 columns, so most of the
    // stem's ink leaves this small area.
    const Rect topOfFirstStem{0, kSide - 38, 8, 6};
    EXPECT_LT(ink(drawText("Hill", {.size = 40, .italic = true}), topOfFirstStem), ink(plain, topOfFirstStem) / 2);
}

TEST_F(TextTest, ATextureShowsWhatTheAtlasQuadsDo)
{
    const TextStyle style{.size = 28, .italic = true, .underline = true, .align = TextAlign::Center, .wrapWidth = 190};
    // Drawing another text first means that the next one adds its glyphs to an atlas page already
    // in use, and they have to reach the screen all the same.
    drawText("first upload", style);
    // Holds an accented letter, a line feed and a byte that is not valid UTF-8; both ways of
    // drawing must treat them alike.
    const std::string words = "Añejo daubs win\n\xff 1,250";
    const Image fromAtlas = drawText(words, style);
    // Glyphs and underline share a texture, so the whole text goes out in a single draw call.
    EXPECT_EQ(graphics.drawCallCount(), 1u);

    const Ref<Texture> texture = text.toTexture(words, style);
    ASSERT_EQ(texture->size(), text.measure(words, style));
    Sprite sprite(makeRef<SpriteFrame>(texture, Rect{0, 0, texture->size().width, texture->size().height}));
    sprite.setAnchor({0, 0});
    draw(sprite);
    const Image fromTexture = screenshot();
    int worst = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < texture->width(); ++x)
            worst = std::max(worst, std::abs(fromTexture.at(x, y).r - fromAtlas.at(x, y).r));
    }
    // Blending quad by quad and blending into a texture first may round differently, so a step or
    // two out of 255 is allowed.
    EXPECT_LE(worst, 2);
}

TEST_F(TextTest, RasterisesEachGlyphOnceAndNothingForMeasuring)
{
    const TextStyle style{.size = 24};
    EXPECT_GT(text.measure("1221", style).width, 40);
    // Measuring needs only the advances, so no glyph has been drawn yet.
    EXPECT_EQ(text.rasterizedGlyphCount(), 0u);

    const Ref<Texture> texture = text.toTexture("1221", style);
    // Asking again for the same words and style gives back the same texture while it is held.
    EXPECT_EQ(text.toTexture("1221", style), texture);
    // A repeated character gets its own quad but shares the glyph's picture, so 1221 and 212
    // together rasterise just two.
    EXPECT_EQ(text.layout("212", style).quads.size(), 3u);
    EXPECT_EQ(text.rasterizedGlyphCount(), 2u);
    // A font that is not shipped comes to the default one, whose glyphs it shares.
    EXPECT_EQ(text.layout("12", {.font = "Thonburi", .size = 24}).quads.size(), 2u);
    EXPECT_EQ(text.rasterizedGlyphCount(), 2u);
}

TEST_F(TextTest, ALayoutMadeInPlaceOfAnotherLeavesNothingOfIt)
{
    const struct {
        std::string_view words;
        TextStyle style;
    } texts[] = {
        {"Jackpot is\nyours today", {.size = 30, .underline = true, .wrapWidth = 120}},
        {"75", {.size = 24}},
        {"Añejo\n\n1,250", {.size = 20, .align = TextAlign::Center}},
        {"x", {.size = 0}},  // No font has that size: nothing at all.
        {"7", {.size = 24}},
    };
    // The same object takes every text in turn, from long to short, through a style that yields
    // nothing, and on to a normal one again. Quads, an underline or a size left from the previous
    // text would differ from the fresh layout.
    TextLayout reused;
    for (const auto& [words, style] : texts) {
        text.layout(words, style, reused);
        const TextLayout fresh = text.layout(words, style);
        EXPECT_EQ(reused.size, fresh.size) << words;
        ASSERT_EQ(reused.quads.size(), fresh.quads.size()) << words;
        for (size_t i = 0; i < fresh.quads.size(); ++i) {
            EXPECT_EQ(reused.quads[i].texture, fresh.quads[i].texture);
            EXPECT_EQ(reused.quads[i].rect, fresh.quads[i].rect);
            EXPECT_EQ(reused.quads[i].uv, fresh.quads[i].uv);
        }
    }
}

TEST_F(TextTest, AFullAtlasPageIsFollowedByAnother)
{
    const Image before = drawText("Q", {.size = 100});
    const TextLayout huge = text.layout("ABCDEFGHMNOQW", {.size = 500});
    // Thirteen glyphs of this size do not fit on one page, so the first and last quads point to
    // different textures.
    EXPECT_NE(huge.quads.front().texture, huge.quads.back().texture);
    // The Q was placed before the pages filled up, and must still be found there unharmed.
    EXPECT_TRUE(drawText("Q", {.size = 100}) == before);
}

TEST_F(TextTest, ABlankHasATextureButNonsenseHasNone)
{
    // A blank leaves no ink but takes up width, so it has a size to make a texture of.
    EXPECT_GT(text.toTexture(" ", {.size = 24})->width(), 3);
    EXPECT_FALSE(text.toTexture("", {.size = 24}));
    EXPECT_FALSE(text.toTexture("x", {.size = 0}));
    // A thousand wide letters without a wrap width make one line many thousands of pixels long,
    // which is refused rather than cut.
    EXPECT_FALSE(text.toTexture(std::string(1000, 'W'), {.size = 24}));
}

TEST_F(TextTest, ACorruptFontIsReportedOnce)
{
    writeAsset("fonts/default.ttf", "not a font");
    EXPECT_FALSE(text.toTexture("x", {.size = 20}));
    // Another size of the same broken font also comes to nothing, but must not report the file a
    // second time.
    EXPECT_EQ(text.layout("x", {.size = 30}).size, Size{});
    EXPECT_THAT(unusable, testing::ElementsAre("fonts/default.ttf"));
}

}  // namespace
}  // namespace engine
