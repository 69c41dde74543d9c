#pragma once

#include "engine/Application.h"
#include "engine/Node.h"

#include <memory>
#include <optional>

namespace engine {

class FrameRateDisplay;

/// Owns the application and its scene, and makes the frames. The host drives it, with its GL context current.
class Director {
public:
    static Director& getInstance();

    /// The size of the view, one point to a pixel. The host sets it once, before the launch.
    void setViewSize(Size size);
    Size viewSize() const;

    /// Takes the application and returns what its onLaunch() does.
    bool launch(std::unique_ptr<Application> application);
    /// True from launch() to shutDown().
    bool isLaunched() const { return m_application != nullptr; }
    void enterBackground();
    void enterForeground();
    /// Tells the engine that a new context has taken the place of a lost one; posts kContextRestored.
    void restoreContext();

    /// One frame: the time since the last one goes to the Scheduler, then the scene is drawn. False when nothing was
    /// drawn, because the frame loop is stopped or the director has ended.
    bool runFrame();
    /// While the loop is stopped nothing ticks, and that time is never handed to the scheduler.
    void stopFrameLoop();
    void startFrameLoop();

    /// Only asks: the next runFrame() shuts down instead of drawing.
    void end() { m_endRequested = true; }
    /// Destroys the scene, then the application, and empties the engine's caches. Not from inside a frame.
    void shutDown();

    /// Exits the scene that ran, and enters this one.
    void runScene(Ref<Node> scene);
    Node* scene() const { return m_scene.get(); }

    /// The seconds from frame to frame that the host should aim for.
    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    /// Shows the frame rate and the draw calls in the bottom-left corner.
    void setShowFrameRate(bool show);
    /// Holds the images loaded from now on at half resolution.
    void setDownSampled(bool downSampled);

private:
    Director();
    ~Director();

    float takeFrameTime();

    std::unique_ptr<Application> m_application;
    Ref<Node> m_scene;
    Ref<FrameRateDisplay> m_frameRateDisplay;
    std::optional<int64_t> m_lastFrameMicroseconds;
    double m_frameInterval = 1.0 / 60;
    bool m_looping = true;
    bool m_endRequested = false;
};

}  // namespace engine
