#pragma once

#include "engine/Application.h"

/// The game as the engine sees it. It lives from the launch to the engine's end, and takes the game down with it.
class ApplicationDelegate final : public engine::Application {
public:
    ~ApplicationDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    bool m_running = false;
};
