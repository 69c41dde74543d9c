/*
 * Checks how files reach the game: from mounted zip packages, from the assets beneath them, and
 * through the loaders for textures, frame lists, particles and fonts. Tests write small assets or
 * archives, load them through the shared singletons, and then change or remove the files to see
 * what is read again and what is kept. Loaders that refuse a file must leave its name in the
 * fixture's list of unusable files. Two tests compare decoded PNG pixels with premultiplied values
 * worked out here.
 */
#include "EngineFixture.h"

#include "engine/BitmapFont.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/Paths.h"

#include <stb_image_write.h>

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using testing::ElementsAre;

class ResourcesTest : public EngineFixture {
protected:
    ResourcesTest() { writeSheet(); }

    Files& files = Files::getInstance();
    TextureCache& textures = TextureCache::getInstance();
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
};

TEST_F(ResourcesTest, APackageServesItsOwnFolderAheadOfTheAssets)
{
    writeAsset("theme01/a.txt", "built in");
    writeAsset("theme01/b.txt", "only built in");
    // The second entry lies outside the package's own folder, theme01, and must not be served.
    // Sharing the first letters of the folder's name is not enough.
    const std::string zip = writeZip("theme01.zip", {{"theme01/a.txt", "zipped"}, {"theme01_sound/c.txt", "stray"}});
    // Mounting the same package a second time counts as success too.
    ASSERT_TRUE(files.mountZip(zip) && files.mountZip(zip));

    EXPECT_EQ(FileUtil::readFileIntoString("theme01/a.txt"), "zipped");
    EXPECT_EQ(files.read("theme01/b.txt"), "only built in");
    // A full path goes straight to the file on disk, past the package that covers the relative
    // path.
    EXPECT_EQ(files.read(pathOf("theme01/a.txt")), "built in");
    EXPECT_FALSE(files.exists("theme01_sound/c.txt") || files.exists("theme01") || files.read("theme01"));
    EXPECT_FALSE(files.isBuiltIn("theme01/a.txt") || files.isBuiltIn(pathOf("theme01/b.txt")));
    EXPECT_TRUE(files.isBuiltIn("theme01/b.txt"));

    // The package is replaced while mounted. The new entry in front moves a.txt within the
    // archive, so a position remembered from the old file would give wrong bytes.
    writeZip("theme01.zip", {{"theme01/0.txt", "new entry"}, {"theme01/a.txt", "patched"}});
    EXPECT_EQ(files.read("theme01/a.txt"), "patched");
    // With the archive gone, the path falls back to the asset it had covered.
    std::filesystem::remove(zip);
    EXPECT_EQ(files.read("theme01/a.txt"), "built in");
    EXPECT_TRUE(files.isBuiltIn("theme01/a.txt"));
}

TEST_F(ResourcesTest, ADamagedPackageGivesNothing)
{
    std::string bytes = FileUtil::readDiskFile(writeZip("pack.zip", {{"pack/a.txt", "precious"}})).value();
    writeAsset("empty.zip", "");
    // A zip keeps its directory at the end, and the closing record alone takes at least 22 bytes,
    // so losing 30 cuts into the directory and the package cannot be mounted.
    writeAsset("cut.zip", bytes.substr(0, bytes.size() - 30));
    for (const std::string name : {"missing.zip", "empty.zip", "cut.zip"}) {
        EXPECT_FALSE(files.mountZip(pathOf(name)));
        EXPECT_TRUE(host.logged(name));
    }

    // Only the entry's content is altered, so mounting still succeeds and the mismatch with the
    // entry's checksum shows when it is read. Finding the word in the archive relies on the entry
    // being stored uncompressed.
    bytes[bytes.find("precious")] = 'X';
    writeAsset("pack.zip", bytes);
    ASSERT_TRUE(files.mountZip(pathOf("pack.zip")));
    EXPECT_EQ(files.read("pack/a.txt"), std::nullopt);
}

TEST_F(ResourcesTest, EveryLoaderRefusesAMissingEmptyOrCorruptFileWithOneReport)
{
    const std::string png = files.read("fx/sheet.png").value();
    writeAsset("fx/empty", "");
    writeAsset("fx/cut", png.substr(0, png.size() / 2));
    writeAsset("fx/unclosed", "<frames image='sheet.png'><frame");
    writeAsset("fx/other", "<plist image='sheet.png'/>");
    // The frame reaches from x 9 to 17, one pixel past the sheet's width of 16.
    writeAsset("fx/frame", "<frames image='sheet.png'><frame name='a' x='9' y='0' width='8' height='8'/></frames>");
    writeAsset("fx/glyph", "<font image='sheet.png' lineHeight='9'><glyph code='48' x='0'/></font>");

    // Each loader is wrapped to answer only whether it succeeded, so that all of them can be given
    // each bad file in turn.
    const std::function<bool(const std::string&)> loaders[] = {
        [&](const std::string& path) { return textures.load(path) != nullptr; },
        [&](const std::string& path) { return frames.addList(path); },
        [](const std::string& path) { return ParticleSystem::fromFile(path) != nullptr; },
        [](const std::string& path) { return BitmapFont::load(path) != nullptr; },
    };
    for (const std::string name : {"missing", "empty", "cut", "unclosed", "other", "frame", "glyph"}) {
        for (const auto& load : loaders) {
            EXPECT_FALSE(load("fx/" + name));
            // Taking the list out empties it for the next loader, so one report per attempt is
            // checked. The report must name the file that was asked for, not the image it refers
            // to.
            EXPECT_THAT(std::exchange(unusable, {}), ElementsAre("fx/" + name));
        }
    }
    EXPECT_FALSE(frames.find("a"));
}

TEST_F(ResourcesTest, AJpegIsKnownByItsContent)
{
    const Image photo = filledImage(9, 5, kGreen);
    // The file is named .png but holds JPEG data, so a decoder that went by the extension would
    // fail.
    stbi_write_jpg(pathOf("photo.png").c_str(), 9, 5, 4, &photo.at(0, 0), 95);
    EXPECT_EQ(textures.load(pathOf("photo.png"))->size(), (Size{9, 5}));
    EXPECT_THAT(Image::decode(*files.read("photo.png"))->at(4, 2), IsColor(0, 255, 0));
}

/// How many pixels of a picture, written as a PNG and decoded, fail to hold each colour times its alpha to the
/// nearest step.
int wronglyPremultiplied(const Image& straight)
{
    const Image decoded = Image::decode(encodePng(straight)).value();
    const auto times = [](uint8_t colour, uint8_t alpha) { return std::lround(colour * alpha / 255.0); };
    int wrong = 0;
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            const Rgba8 in = straight.at(x, y);
            const Rgba8 out = decoded.at(x, y);
            // A pixel counts once, however many of its channels are off.
            wrong +=
                out.r != times(in.r, in.a) || out.g != times(in.g, in.a) || out.b != times(in.b, in.a) || out.a != in.a;
        }
    }
    return wrong;
}

TEST_F(ResourcesTest, ADecodedPixelHoldsEachColourTimesItsAlphaToTheNearestStep)
{
    // Every colour value beside every alpha, opaque and clear ones among them.
    Image straight(256, 256);
    for (int y = 0; y < 256; ++y) {
        // Within a row, x ^ y takes each value from 0 to 255 once, so blue also meets every alpha
        // with every colour value, in another order than red and green.
        for (int x = 0; x < 256; ++x)
            straight.at(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x ^ y),
                                 static_cast<uint8_t>(y)};
    }
    EXPECT_EQ(wronglyPremultiplied(straight), 0);
}

TEST_F(ResourcesTest, ADecodedPixelIsPremultipliedWhateverLiesBesideIt)
{
    // Rows of one alpha throughout but for one pixel, which stands in every place in turn. Rows 21 wide put each place
    // at many positions within any group of 2, 4, 8 or 16 pixels, and leave an odd number of pixels over.
    constexpr int kWidth = 21;
    constexpr std::array<std::pair<uint8_t, uint8_t>, 5> kAlphas{{{255, 128}, {255, 0}, {0, 255}, {0, 1}, {128, 255}}};
    Image straight(kWidth, kWidth * static_cast<int>(kAlphas.size()));
    for (int y = 0; y < straight.height(); ++y) {
        // Each pair of alphas gets 21 rows, and the row within its block gives the odd pixel's
        // place. Row 43 is in block 43 / 21 = 2, alphas 0 and 255, with the opaque pixel at x = 43
        // % 21 = 1.
        const auto [around, odd] = kAlphas.at(static_cast<size_t>(y / kWidth));
        for (int x = 0; x < kWidth; ++x)
            straight.at(x, y) = {200, 90, 31, x == y % kWidth ? odd : around};
    }
    EXPECT_EQ(wronglyPremultiplied(straight), 0);
}

TEST_F(ResourcesTest, AsynchronousLoadsCallBackLaterInOrderAlsoOnFailure)
{
    std::vector<Ref<Texture>> results;
    for (const char* path : {"fx/sheet.png", "missing.png", "fx/sheet.png"})
        textures.loadAsync(path, [&](const Ref<Texture>& texture) { results.push_back(texture); });
    // No callback may run inside loadAsync, not even for a missing file. The callbacks refer to
    // the local results, so they have to run before this test returns.
    EXPECT_TRUE(results.empty());

    textures.finishLoading();
    const Ref<Texture> sheet = textures.find("fx/sheet.png");
    ASSERT_TRUE(sheet);
    EXPECT_THAT(results, ElementsAre(sheet, nullptr, sheet));
}

TEST_F(ResourcesTest, FramesAndTexturesInUseSurviveBeingDropped)
{
    writeAsset("fx/a.plist", "<frames image='sheet.png'><frame name='f' x='8' y='0' width='8' height='4'/></frames>");
    writeAsset("fx/b.plist", "<frames><frame name='f' x='0' y='0' width='1' height='1'/></frames>");
    // Both lists define a frame called f; the second names no image and gets its sheet from the
    // argument.
    ASSERT_TRUE(frames.addList("fx/a.plist") && frames.addList("fx/b.plist", "fx/sheet.png"));
    std::filesystem::remove(pathOf("fx/a.plist"));
    // The list's file is gone, so this succeeds only because a list that is already loaded is not
    // read again.
    EXPECT_TRUE(frames.addList("fx/a.plist"));

    Ref<Sprite> sprite = Sprite::fromFrameName("f");
    frames.removeList("fx/a.plist");
    // Removing the first list uncovers the second list's frame of the same name.
    EXPECT_EQ(frames.find("f")->rect(), (Rect{0, 0, 1, 1}));
    frames.removeList("fx/b.plist");
    EXPECT_FALSE(frames.find("f"));
    // The sprite still holds the first list's frame: on the 16 by 8 sheet, x 8 / 16 = 0.5, width 8
    // / 16 = 0.5 and height 4 / 8 = 0.5.
    EXPECT_EQ(sprite->frame()->uv(), (Rect{0.5f, 0, 0.5f, 0.5f}));

    // The sprite's frame keeps the sheet in use although no list does; once the sprite goes, the
    // sheet may go too.
    textures.removeUnused();
    EXPECT_EQ(textures.count(), 1u);
    sprite.reset();
    textures.removeUnused();
    EXPECT_EQ(textures.count(), 0u);
}

TEST_F(ResourcesTest, ReadsTheFrameListsParticlesAndFontsThatTheContentBuilderMakes)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDirectory() / "assets")) {
        const std::string path = entry.path();
        // Directories and files of other kinds pass through as loaded. Frame lists and particle
        // settings share the .plist extension, so the text decides between them.
        bool loaded = true;
        if (path.ends_with(".fnt"))
            loaded = BitmapFont::load(path) != nullptr;
        else if (path.ends_with(".plist") && files.read(path)->find("<particles") != std::string::npos)
            loaded = ParticleSettings::load(path).has_value();
        else if (path.ends_with(".plist"))
            loaded = frames.addList(path);
        EXPECT_TRUE(loaded) << path;
        // Frames hold on to their textures, so they go first; otherwise the sheets would count as
        // used and pile up over the whole folder.
        frames.clear();
        textures.removeUnused();
    }
}

}  // namespace
}  // namespace engine
