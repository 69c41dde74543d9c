#pragma once

#include "support/GlContext.h"
#include "support/RecordingHost.h"

#include <functional>
#include <set>

class KeptFrameCheck;
namespace desktop {
class PhoneServices;
}

/// Runs the whole game with no display, through the same bridge as every host, on a clock that moves one frame at a
/// time. The game starts once in a process, so a test has one of these.
///
/// Besides an "Assert error" box, these fail the test: a GL error, and content that was asked for and is missing.
class TestHost : public RecordingHost {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct Options {
        std::filesystem::path dataDirectory;  ///< Empty for a fresh one.
        int width = 1280;
        int height = 720;
        bool answersLocalMessages = true;  ///< As the desktop does. Otherwise the test answers them, with `send`.
    };

    /// Freezes the `Clock`, unless the test has done so already.
    explicit TestHost(Options options);
    TestHost() : TestHost(Options()) {}
    ~TestHost() override;

    /// Starts the game; no frame has run yet. False when it could not start.
    [[nodiscard]] bool launch(const std::filesystem::path& deploymentFile);
    /// Ends the game as closing its window would.
    void shutDown();

    /// Moves the clock and runs one frame. Its draws are counted but make no pixels, which software GL is slow at.
    void frame(double seconds = kFrameSeconds);
    void runFor(double seconds);
    /// Runs frames until the condition holds. Since other threads work in real time, it gives up only when the seconds
    /// have passed on the game's clock and on the real one.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Runs before each frame: the place to step a server.
    std::function<void()> beforeFrame;

    // Input. Points are pixels from the top-left corner. The last three run frames as they go.

    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void type(std::string_view text);
    void pressBack();
    void tap(float x, float y);
    void drag(float fromX, float fromY, float toX, float toY, double seconds = 0.25);

    void enterBackground();
    void enterForeground();
    /// Replaces the GL context and tells the game, as a phone does.
    void loseContext();
    /// Sends a local message to the game, which sees it at its next drain.
    void send(const IMsg& message);

    /// Draws the present state into pixels, without moving the clock: see support/Pixels.h for reading them.
    void draw();
    /// Draws the present state from what the windows kept, and again with every window drawn afresh; true when the
    /// two pictures are the same, pixel for pixel. The windows keep their drawing again from the next frame.
    [[nodiscard]] bool drawsAsAfresh();
    /// Draws, and writes a PNG file. A bare name goes to "build/screenshots/<name>.png".
    void saveScreenshot(const std::string& name);

    /// The HTTP requests that the stand-in phone is making for the game.
    size_t runningPhoneRequests() const;

    /// What was asked for and missing, as "<kind> <name>". What a test has taken does not fail it.
    std::vector<std::string> takeMissingContent();

    void sendLocalFrame(std::span<const uint8_t> frame) override;

private:
    void render();

    Options m_options;
    GlContext m_context;
    bool m_wasRasterizing;  ///< Put back at the end, for what runs after it in the process.
    std::unique_ptr<desktop::PhoneServices> m_phone;
    std::unique_ptr<KeptFrameCheck> m_keptCheck;
    std::mutex m_missingMutex;
    std::set<std::string> m_missingContent;
};
