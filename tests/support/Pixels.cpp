/*
 * Reads drawn pixels back from GL, compares them with expected colours, and turns images into PNG
 * files. Saving runs in layers: saveScreenshot() picks the path and keeps the list of tests,
 * savePng() writes the file, and encodePng() makes its bytes in memory.
 */
#include "support/Pixels.h"

#include "base/AtomicFile.h"
#include "base/FileUtil.h"
#include "engine/Graphics.h"
#include "support/Environment.h"
#include "support/Paths.h"
#include "ui/render/UiRenderer.h"

#include <GLES2/gl2.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <ostream>

using engine::Image;
using engine::Rgba8;

namespace {

// The largest difference of the three channels decides, and alpha is ignored. With a tolerance of
// 2, a red of 202 matches 200 and 203 does not.
MATCHER_P2(IsNearPixel, expected, tolerance, "is near " + testing::PrintToString(expected))
{
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

}  // namespace

Image screenshot()
{
    return engine::Graphics::getInstance().readPixels();
}

Rgba8 pixelAt(int x, int y)
{
    Rgba8 pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    // The frame buffer's own alpha is replaced, so a pixel compares equal to an opaque colour
    // whatever blending left there.
    pixel.a = 255;
    return pixel;
}

testing::Matcher<Rgba8> IsColor(int red, int green, int blue, int tolerance)
{
    const Rgba8 expected{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), 255};
    return IsNearPixel(expected, tolerance);
}

Image filledImage(int width, int height, Rgba8 color)
{
    Image image(width, height);
    // Fills through one pointer, which relies on the pixels lying in one run without gaps between
    // rows.
    std::fill_n(&image.at(0, 0), width * height, color);
    return image;
}

std::string encodePng(const Image& image)
{
    std::string file;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<size_t>(count));
    };
    // The final 0 is the stride, which stb takes to mean rows packed without gaps. The pixel size
    // in bytes serves as the number of channels.
    stbi_write_png_to_func(append, &file, image.width(), image.height(), sizeof(Rgba8), &image.at(0, 0), 0);
    return file;
}

bool savePng(const Image& image, const std::filesystem::path& path)
{
    return FileUtil::makeDirectories(path.parent_path()) && AtomicFile::write(path, encodePng(image));
}

bool saveScreenshot(const Image& image, const std::string& name)
{
    if (!savePng(image, screenshotPath(name)))
        return false;
    // One short write to a file opened for appending, so that tests running side by side keep their lines whole.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string line =
        name + ".png\t" + (test ? std::string(test->test_suite_name()) + '.' + test->name() : "") + '\n';
    std::ofstream list(screenshotDirectory() / "tests.txt", std::ios::app);
    list << line;
    // Closing flushes the line, so a failed write shows in the check that follows.
    list.close();
    return !list.fail();
}

void setKeepingFromEnvironment()
{
    UiRenderer::getInstance().setKeeping(fromEnvironment("LOTTAROO_DRAW_AFRESH", 0) == 0);
}

// The unary plus turns each channel into an int; a uint8_t would be printed as a character.
void engine::PrintTo(const Rgba8& pixel, std::ostream* out)
{
    *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}
