/*
 * Drives the game through the `lottaroo` bridge on a frozen clock. `frame` is the heart of it: it
 * moves the clock, calls `beforeFrame` and renders, and the taps, drags and runs are made of it.
 * Rasterizing stays off except inside `draw`, which renders the present moment again. Reports of
 * missing content gather in a set under a mutex, and the destructor turns those that nobody took
 * into failures.
 */
#include "support/TestHost.h"

#include "android/Bridge.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/MissingContent.h"
#include "engine/Graphics.h"
#include "phone/PhoneServices.h"
#include "protocol/MsgFrame.h"
#include "support/Environment.h"
#include "support/KeptFrameCheck.h"
#include "support/Paths.h"
#include "support/Pixels.h"
#include "support/StartOfTime.h"
#include "ui/render/UiRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using lottaroo::TouchPhase;

namespace {

/// Two frames in a row out of so many are drawn once more afresh and compared with what was drawn.
constexpr uint64_t kKeptCheckPeriod = 16;

// Rounds to the nearest frame: 0.25 seconds make 15, and 0.005 seconds make none.
int framesIn(double seconds)
{
    return static_cast<int>(std::lround(seconds / TestHost::kFrameSeconds));
}

}  // namespace

TestHost::TestHost(Options options)
    : RecordingHost(options.dataDirectory),
      m_options(std::move(options)),
      m_context(m_options.width, m_options.height),
      m_wasRasterizing(engine::Graphics::getInstance().isRasterizing())
{
    // A clock that is already frozen keeps its time, so a test can choose its own start.
    if (!Clock::isFrozen())
        Clock::freeze(kStartOfTime);
    engine::Graphics::getInstance().setRasterizing(false);
    setKeepingFromEnvironment();
    // A release build tells nothing of its frames.
    if (const uint64_t period = fromEnvironment("LOTTAROO_KEPT_CHECK", kKeptCheckPeriod);
        period > 0 && UiRenderer::canWatch())
        m_keptCheck = std::make_unique<KeptFrameCheck>(static_cast<int>(std::min<uint64_t>(period, 1000)));
    // The lock is there because content may be asked for on other threads. The set holds a name
    // once, however often it was missed.
    MissingContent::setListener([this](std::string_view kind, std::string_view name) {
        const std::lock_guard lock(m_missingMutex);
        m_missingContent.insert(strformat("%s %s", kind, name));
    });
}

TestHost::~TestHost()
{
    // The game ends while the listener and the set still exist, so what it misses on the way out
    // is reported too. The listener holds `this` and has to be gone before the object is.
    shutDown();
    engine::Graphics::getInstance().setRasterizing(m_wasRasterizing);
    MissingContent::setListener({});
    for (const std::string& content : takeMissingContent())
        ADD_FAILURE() << "missing " << content;
}

bool TestHost::launch(const std::filesystem::path& deploymentFile)
{
    if (std::string error; !lottaroo::loadDeployment(deploymentFile, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    // The phone is made before the game starts, so that local messages sent during the start
    // already find it.
    if (m_options.answersLocalMessages)
        m_phone =
            std::make_unique<desktop::PhoneServices>(deploymentFile, std::string(kDeviceId), &lottaroo::sendDataToCpp);
    return lottaroo::init(m_options.width, m_options.height);
}

void TestHost::shutDown()
{
    // The phone sends its answers into the game, so it goes first.
    m_phone.reset();
    lottaroo::shutDown();
}

void TestHost::frame(double seconds)
{
    // The clock moves first, so a server stepped in `beforeFrame` works at the same time as the
    // frame that follows.
    Clock::advance(std::chrono::duration<double>(seconds));
    if (beforeFrame)
        beforeFrame();
    render();
}

void TestHost::runFor(double seconds)
{
    for (int i = framesIn(seconds); i > 0; --i)
        frame();
}

bool TestHost::runUntil(const std::function<bool()>& condition, double seconds)
{
    const auto realDeadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is checked before any frame, so one that already holds costs none. Ten seconds
    // allow 600 frames; if those took two real seconds, about eight more follow with a sleep
    // before each frame. If they took longer than ten, it gives up at once.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft > 0) {
            frame();
        } else if (std::chrono::steady_clock::now() < realDeadline) {
            // Overtime runs at the real pace, so that the game's own time-outs do not overtake a slow thread.
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
            frame();
        } else {
            return false;
        }
    }
    return true;
}

void TestHost::touchDown(float x, float y)
{
    lottaroo::touch(TouchPhase::Began, 0, x, y);
}

void TestHost::touchMove(float x, float y)
{
    lottaroo::touch(TouchPhase::Moved, 0, x, y);
}

void TestHost::touchUp(float x, float y)
{
    lottaroo::touch(TouchPhase::Ended, 0, x, y);
}

void TestHost::type(std::string_view text)
{
    lottaroo::insertText(text);
}

void TestHost::pressBack()
{
    lottaroo::pressKey(lottaroo::Key::Back);
    frame();
}

void TestHost::tap(float x, float y)
{
    // The frame in between lets the game see the finger down before it is lifted.
    touchDown(x, y);
    frame();
    touchUp(x, y);
    frame();
}

void TestHost::drag(float fromX, float fromY, float toX, float toY, double seconds)
{
    touchDown(fromX, fromY);
    // At least one step, so that a drag of no duration still moves. The last step has a progress
    // of 1 and lands on the end point before the finger lifts.
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        frame();
        const float progress = static_cast<float>(step) / static_cast<float>(steps);
        touchMove(std::lerp(fromX, toX, progress), std::lerp(fromY, toY, progress));
    }
    touchUp(toX, toY);
    frame();
}

void TestHost::enterBackground()
{
    lottaroo::pause();
}

void TestHost::enterForeground()
{
    lottaroo::resume();
}

void TestHost::loseContext()
{
    // The new context has nothing of the old one's, so the game is initialised again, at the same
    // size.
    m_context.loseAndRecreate();
    lottaroo::init(m_options.width, m_options.height);
}

void TestHost::send(const IMsg& message)
{
    lottaroo::sendDataToCpp(encodeFrame(message));
}

void TestHost::draw()
{
    engine::Graphics::getInstance().setRasterizing(true);
    // Not `frame`, which would move the clock and step the server.
    render();
    engine::Graphics::getInstance().setRasterizing(false);
}

bool TestHost::drawsAsAfresh()
{
    draw();
    const engine::Image kept = screenshot();
    UiRenderer& renderer = UiRenderer::getInstance();
    // The setting is remembered and put back, not just switched on, since keeping may have been
    // off before.
    const bool keeping = renderer.isKeeping();
    renderer.setKeeping(false);
    draw();
    renderer.setKeeping(keeping);
    return screenshot() == kept;
}

void TestHost::saveScreenshot(const std::string& name)
{
    draw();
    // The leading `::` reaches the free function, which this method's own name hides.
    if (name.ends_with(".png"))
        EXPECT_TRUE(savePng(screenshot(), name)) << name;
    else
        EXPECT_TRUE(::saveScreenshot(screenshot(), name)) << name;
}

size_t TestHost::runningPhoneRequests() const
{
    return m_phone ? m_phone->runningRequests() : 0;
}

std::vector<std::string> TestHost::takeMissingContent()
{
    const std::lock_guard lock(m_missingMutex);
    // Emptied under the lock, so a report is handed out once and the destructor does not fail the
    // test for it again.
    const auto missing = std::exchange(m_missingContent, {});
    return {missing.begin(), missing.end()};
}

void TestHost::sendLocalFrame(std::span<const uint8_t> frame)
{
    // The frame is recorded whether or not a phone is there to answer it.
    RecordingHost::sendLocalFrame(frame);
    if (m_phone)
        m_phone->receive(frame);
}

void TestHost::render()
{
    lottaroo::render();
    // Checked after every render, so that an error shows up at the frame that caused it.
    EXPECT_EQ(engine::Graphics::getInstance().takeError(), 0u) << "GL error";
    if (m_keptCheck) {
        for (const std::string& finding : m_keptCheck->takeFindings())
            ADD_FAILURE() << finding;
    }
}
