#pragma once

#include "game/scene/SceneIds.h"

#include <memory>

class IScreen;
class UiParser;

/// The lists that name every feature of the game. Each stands in a "...Table.cpp" beside this file, one entry a line.
///
/// A service is a class with either static life-cycle operations (the shared dialogs) or a `getInstance()`.
namespace tables {

/// Initialises services in turn, and skips the rest once one has failed.
class Starter {
public:
    template <class Service>
    void start()
    {
        if (!m_ok)
            return;
        if constexpr (requires { Service::initialize(); })
            m_ok = Service::initialize();
        else
            m_ok = Service::getInstance().initialize();
    }

    bool isOk() const { return m_ok; }

private:
    bool m_ok = true;
};

template <class Service>
void reset()
{
    Service::getInstance().reset();
}

template <class Service>
void terminate()
{
    if constexpr (requires { Service::terminate(); })
        Service::terminate();
    else
        Service::getInstance().terminate();
}

// StartTable.cpp, in the order of the start.
void startResources(Starter& services);
void loadGameConstants();
void startBasics(Starter& services);
void startDialogs(Starter& services);
void startFeatures(Starter& services);
/// Those that the game can run without.
void startOptionalServices();

// ResetTable.cpp
void resetServices();

// ExitTable.cpp, in the order of the exit.
void leaveServer();
void terminateServices();

// ParserTable.cpp
void addWindowParsers(UiParser& parsers);

// SceneTable.cpp: null for an id that names no scene.
std::unique_ptr<IScreen> createScene(SCENE_IDS id);

// ConfigTable.cpp: the built-in configuration files that are read at every start-up.
void loadBaseConfigs();

}  // namespace tables
