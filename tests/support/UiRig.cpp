/*
 * Brings the UI singletons up around a test and takes them down after it, then fails the test if
 * content was missing or GL reported an error. Layouts are built on an empty screen that the rig
 * owns, and touches reach the UI in device coordinates. Time passes through `step`, which `runFor`
 * repeats; drawing is separate, so a test calls `draw` before it reads a `pixel`.
 */
#include "support/UiRig.h"

#include "base/Clock.h"
#include "base/MissingContent.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Graphics.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "support/Paths.h"
#include "ui/CoordinateUtil.h"
#include "ui/layout/UiParser.h"
#include "ui/timeline/RootTimeLine.h"

#include <stdexcept>

namespace {

constexpr Size kDesignSize{1280, 720};
constexpr std::chrono::seconds kStartTime{1'700'000'000};

class EmptyScreen final : public IScreen {
    bool initialize() override { return true; }
    void terminate() override {}
};

}  // namespace

UiRig::UiRig(int deviceWidth, int deviceHeight) : gl(deviceWidth, deviceHeight)
{
    Clock::freeze(kStartTime);
    setKeepingFromEnvironment();
    MissingContent::setListener([this](std::string_view kind, std::string_view name) {
        m_missingContent.push_back(std::string(kind) + " " + std::string(name));
    });
    engine::Files::getInstance().setAssetRoot(contentDirectory() / "assets");
    if (!ui.initialize(kDesignSize.width, kDesignSize.height))
        throw std::runtime_error("The UI did not start: " + testing::PrintToString(host.logLines()));
    CoordinateUtil::initialize(kDesignSize.width, kDesignSize.height);

    screen = std::make_unique<EmptyScreen>();
    ui.setCurrentScreen(screen.get());
}

UiRig::~UiRig()
{
    // The windows go while the UI is still up, and the checks at the end also see what this
    // teardown reported.
    RootTimeLine::getInstance().removeAllSubTimeLines();
    screen.reset();
    ui.terminate();
    engine::Director::getInstance().shutDown();
    MissingContent::setListener({});
    Clock::thaw();
    EXPECT_THAT(m_missingContent, testing::IsEmpty());
    EXPECT_EQ(engine::Graphics::getInstance().takeError(), 0u);
}

IWindow& UiRig::loadWindow(const std::string& xml)
{
    IWindow* window = UiParser::getInstance().loadFromXml(xml, *screen);
    if (!window)
        throw std::runtime_error("The layout did not load: " + xml);
    return *window;
}

void UiRig::tap(Point point)
{
    press(point);
    release(point);
}

void UiRig::drag(Point from, Point to)
{
    press(from);
    moveTo(to);
    release(to);
}

void UiRig::step(float dt)
{
    Clock::advance(std::chrono::duration<double>(dt));
    engine::TextureCache::getInstance().deliverLoaded();
    engine::Scheduler::getInstance().tick(dt);
    RootTimeLine::getInstance().update(dt);
    ui.systemUpdate(dt);
}

void UiRig::runFor(float seconds)
{
    // Multiplying the frame number keeps rounding errors from adding up. For 0.04 s the frames
    // start at 0, 0.017 and 0.033, so three steps run.
    for (int frame = 0; static_cast<float>(frame) * kFrameTime < seconds; ++frame)
        step();
}

void UiRig::draw()
{
    engine::Graphics::getInstance().beginFrame();
    ui.systemRender();
}

engine::Rgba8 UiRig::pixel(Point point) const
{
    // The half aims at the middle of the design pixel, away from the edge where the cast to int
    // could fall either way.
    const Point center = ui.convertDevicePos(point + Point{0.5f, 0.5f});
    return pixelAt(static_cast<int>(center.x), static_cast<int>(center.y));
}
