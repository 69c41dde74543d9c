#pragma once

#include "game/scene/SceneIds.h"
#include "support/Abandon.h"
#include "support/LocalServers.h"
#include "support/Process.h"

#include <functional>
#include <optional>

namespace server {
class Room;
}

/// The real `lottaroo`, in a window on a virtual display of its own, played with a real mouse and keyboard against
/// servers that this process polls. It runs in real time, so each step waits for its effect, and a click that came too
/// early is made again. A step that has no effect abandons the test.
///
/// Nobody can ask that process where a button is: the places are those of the classic room's layouts.
class DesktopGame {
public:
    /// In the pixels of a 1280 x 720 screen.
    struct Spot {
        int x = 0;
        int y = 0;
    };

    enum class Servers { Given, BuiltIn };

    /// Opens the display, which is as large as the window will be. Its proportions must be 16:9.
    explicit DesktopGame(LocalServers& servers, int width = 1280, int height = 720);

    /// Starts the program, and returns at once.
    void launch(Servers servers = Servers::Given);
    Process& process() { return *m_game; }

    /// How often `text` stands in the log.
    int timesLogged(std::string_view text) const;
    void waitForLog(std::string_view text, int times = 1, Caller caller = Caller::current());
    void waitForScene(SCENE_IDS scene, int times = 1, Caller caller = Caller::current());
    void pass(std::chrono::milliseconds time);

    /// The classic room, which the caller conducts.
    server::Room& room();
    /// From the lobby into that room, where it buys four cards.
    void buyCards(Caller caller = Caller::current());
    /// Once the round has started: has the corners of the first card called, daubs them and claims the bingo.
    void winWithCorners(Caller caller = Caller::current());
    /// At the table. The chat stays open.
    void say(const std::string& text, Caller caller = Caller::current());

    /// Writes build/screenshots/<name>.png when LOTTAROO_SCREENSHOTS is set, and otherwise does nothing.
    void screenshot(const std::string& name);

private:
    using Condition = std::function<bool()>;

    bool holdsWithin(std::chrono::milliseconds time, const Condition& condition);
    void repeatUntil(std::string_view what, const std::function<void()>& action, const Condition& done, Caller caller);
    void click(Spot spot);
    void input(const std::string& commands);

    LocalServers& m_servers;
    int m_width;
    int m_height;
    TemporaryDirectory m_directory;
    Process m_xServer;
    std::string m_display;
    std::optional<Process> m_game;
    server::Player* m_player = nullptr;
};
