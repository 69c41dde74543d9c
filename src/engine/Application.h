#pragma once

namespace engine {

/// The program that the Director runs. It is destroyed when the director shuts down, after the scene.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, with the GL context current. False when the program could not start.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace engine
