/*
 * Sets up the engine for a test, with its assets in a folder of the recording host and, for
 * drawing, a GL context of 200 x 200. The engine's objects are singletons shared by the tests of a
 * process, so the fixture's destructor shuts the engine down and takes its listener away. Helpers
 * write the assets a test needs and advance time by fixed steps, independent of the clock.
 */
#pragma once

#include "base/AtomicFile.h"
#include "base/FileUtil.h"
#include "base/MissingContent.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Graphics.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "support/GlContext.h"
#include "support/Pixels.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>
#include <minizip/zip.h>

namespace engine {

inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};

/// An engine with an empty folder of assets, which the test fills.
class EngineFixture : public testing::Test {
protected:
    EngineFixture()
    {
        Files::getInstance().setAssetRoot(pathOf(""));
        MissingContent::setListener([this](std::string_view, std::string_view name) { unusable.emplace_back(name); });
    }

    ~EngineFixture() override
    {
        Director::getInstance().shutDown();
        // The listener captures this fixture and would outlive it, so it must go before the list
        // it fills is destroyed.
        MissingContent::setListener({});
    }

    std::string pathOf(const std::string& asset) const { return host.dataDirectory() / "test_assets" / asset; }

    // Returns nothing because ASSERT_TRUE can only be used in a void function. A failed write
    // therefore ends this helper, not the test that called it.
    void writeAsset(const std::string& asset, std::string_view bytes) const
    {
        const std::filesystem::path path = pathOf(asset);
        ASSERT_TRUE(FileUtil::makeDirectories(path.parent_path()) && AtomicFile::write(path, bytes));
    }

    /// Stores the entries uncompressed, and replaces the file as a download does.
    std::string writeZip(const std::string& name, const std::map<std::string, std::string>& entries) const
    {
        const std::string path = pathOf(name);
        zipFile zip = zipOpen64((path + ".new").c_str(), APPEND_STATUS_CREATE);
        for (const auto& [entry, bytes] : entries) {
            // The last two zeros select no compression.
            zipOpenNewFileInZip(zip, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        }
        zipClose(zip, nullptr);
        // The archive appears under its name only when complete. A reader that has the old file
        // open keeps the old contents.
        std::filesystem::rename(path + ".new", path);
        return path;
    }

    /// "fx/sheet.png": 16 x 8, red on the left and green on the right.
    void writeSheet() const
    {
        Image sheet = filledImage(16, 8, kRed);
        for (int y = 0; y < 8; ++y)
            std::fill_n(&sheet.at(8, y), 8, kGreen);
        writeAsset("fx/sheet.png", encodePng(sheet));
    }

    // Needs the Lato fonts installed on the system; without them value() fails here rather than
    // later in the drawing.
    void installFonts() const
    {
        const std::string folder = "/usr/share/fonts/truetype/lato/";
        writeAsset("fonts/default.ttf", FileUtil::readDiskFile(folder + "Lato-Bold.ttf").value());
        writeAsset("fonts/default-bold.ttf", FileUtil::readDiskFile(folder + "Lato-Black.ttf").value());
    }

    static void tick(int frames = 1, float dt = 0.1f)
    {
        while (frames-- > 0)
            Scheduler::getInstance().tick(dt);
    }

    RecordingHost host;
    std::vector<std::string> unusable;  ///< The names reported as missing content.
};

/// The same, with a small surface to draw on.
class DrawingFixture : public EngineFixture {
protected:
    static constexpr int kSide = 200;

    // Runs after each drawing test while the context still exists, so a GL error fails even a test
    // whose pixels are right.
    ~DrawingFixture() override { EXPECT_EQ(graphics.takeError(), 0u); }

    void draw(Node& root)
    {
        graphics.beginFrame();
        root.visit();
    }

    GlContext gl{kSide, kSide};
    Graphics& graphics = Graphics::getInstance();
};

// GoogleTest finds this through the namespace of Vec2, so that a failed match prints coordinates
// instead of raw bytes.
inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

// Allows a distance of 0.01, since rotations do not come out exact in floating point.
MATCHER_P2(IsAt, x, y, "")
{
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}

}  // namespace engine
