#pragma once

#include "engine/Image.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iosfwd>
#include <string>

/// What has been drawn, the top row first.
engine::Image screenshot();

/// The drawn pixel at (x, y) from the bottom-left corner, as the engine counts. Image::at() counts from the top.
engine::Rgba8 pixelAt(int x, int y);

/// Matches a pixel whose red, green and blue are each within `tolerance` of these.
testing::Matcher<engine::Rgba8> IsColor(int red, int green, int blue, int tolerance = 2);

engine::Image filledImage(int width, int height, engine::Rgba8 color);

/// The bytes of a PNG file that holds the pixels as they are.
std::string encodePng(const engine::Image& image);

/// Writes a PNG file, and the folders that lead to it.
bool savePng(const engine::Image& image, const std::filesystem::path& path);

/// Writes build/screenshots/<name>.png, and adds "<name>.png", a tab and the running test's name as ctest knows it to
/// build/screenshots/tests.txt, so that the tests that took a picture can take it again by themselves. Several tests
/// may write one name: the last to finish wins.
bool saveScreenshot(const engine::Image& image, const std::string& name);

/// Has the UI keep what windows drew, as the game does, unless LOTTAROO_DRAW_AFRESH is set: then every window draws
/// afresh in every frame, seen or not, which gives the pictures that kept ones are compared with.
void setKeepingFromEnvironment();

namespace engine {
void PrintTo(const Rgba8& pixel, std::ostream* out);
}
