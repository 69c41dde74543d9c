#pragma once

#include "support/GlContext.h"
#include "support/Pixels.h"
#include "support/RecordingHost.h"
#include "ui/UiSystem.h"

#include <string>
#include <vector>

/// The UI library running on the real content and a headless GL context, without the game, with an empty screen and a
/// frozen clock. Points are design coordinates.
///
/// An assertion box, a GL error, or missing content that was not taken with `takeMissingContent`, fails the test.
class UiRig {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit UiRig(int deviceWidth = 1280, int deviceHeight = 720);
    ~UiRig();

    /// Builds a layout on the screen and returns its top window, which must be a `Window`.
    template <class Window = IWindow>
    Window* load(const std::string& xml)
    {
        return &dynamic_cast<Window&>(loadWindow(xml));
    }

    void press(Point point) { ui.systemTouchBegin(ui.convertDevicePos(point)); }
    void moveTo(Point point) { ui.systemTouchMove(ui.convertDevicePos(point)); }
    void release(Point point) { ui.systemTouchEnd(ui.convertDevicePos(point)); }
    void tap(Point point);
    /// Taps where the window's centre is, whatever lies there.
    void tap(const IWindow* window) { tap(window->getScreenPositionCenter()); }
    void drag(Point from, Point to);

    /// Advances the clock, the engine, the timelines and the UI by one frame, and draws nothing.
    void step(float dt = kFrameTime);
    /// Steps for at least that long.
    void runFor(float seconds);
    void draw();
    /// Of the last `draw`.
    engine::Rgba8 pixel(Point point) const;

    /// The reports since the last call, each as "<kind> <name>".
    std::vector<std::string> takeMissingContent() { return std::exchange(m_missingContent, {}); }

    RecordingHost host;
    GlContext gl;
    UiSystem& ui = UiSystem::getInstance();
    std::unique_ptr<IScreen> screen;

private:
    IWindow& loadWindow(const std::string& xml);

    std::vector<std::string> m_missingContent;
};
