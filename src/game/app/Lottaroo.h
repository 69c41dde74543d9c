#pragma once

#include "engine/Ref.h"
#include "game/utils/PlatformUtil.h"

#include <cstdint>

namespace engine {
class Node;
}

/// The game's life cycle. The order in which services start, reset and end stands in the tables beside this file.
class Lottaroo {
public:
    Lottaroo() = delete;

    /// Starts every service, and stops at the first that fails. Nothing is undone then: call terminate().
    [[nodiscard]] static bool initialize();
    /// Builds the engine's only scene and begins the start-up.
    static engine::Ref<engine::Node> scene();

    /// Ends every running timeline, resets the game and runs the start-up again from the loading scene. It may be
    /// called from a message handler or a timeline step. `loginFlags` go to the account-service login.
    static void restartGame(LOGIN_PLATFORM platform = LOGIN_PLATFORM::CURRENT, int32_t loginFlags = 0);
    /// Returns every handler and manager to its state before login.
    static void resetGame();

    /// Asks the engine to end; terminate() follows when it has.
    static void endGame();
    /// Tears down every service, also those that never started.
    static void terminate();

    /// Registers the game's own window classes, so that layouts can name them.
    static void addCustomParsers();
};
