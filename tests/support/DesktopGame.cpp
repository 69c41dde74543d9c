/*
 * Starts a virtual display and the game as child processes, then plays by sending clicks and keys
 * through xdotool and watching for their effects. An effect is read from the game's log or from
 * the server's room, which lives in this process. Waiting goes through `holdsWithin`, which polls
 * the servers between checks, so that the game's requests are answered meanwhile. `launch` must
 * come before anything that reads the log, and `buyCards` before `winWithCorners`, which needs the
 * player noted there.
 */
#include "support/DesktopGame.h"

#include "base/Format.h"
#include "server/bingo/Bingo.h"
#include "support/Command.h"
#include "support/Paths.h"

#include <cstdlib>

namespace {

using namespace std::chrono_literals;
using Spot = DesktopGame::Spot;

/// Only a failure takes that long, however busy the machine is.
constexpr auto kPatience = 120s;
constexpr auto kTimeForAnEffect = 1500ms;
constexpr size_t kLogBytesInFailure = 2000;

constexpr int32_t kClassicRoom = 1;
constexpr Spot kScreen = {1280, 720};
constexpr Spot kPlayNow = {640, 512};
constexpr Spot kFourCards = {794, 622};
constexpr Spot kFirstCell = {319, 261};
constexpr Spot kCellPitch = {82, 80};
constexpr Spot kBingo = {482, 660};
constexpr Spot kChat = {122, 60};
constexpr Spot kChatLine = {545, 612};
constexpr Spot kSend = {968, 612};

}  // namespace

DesktopGame::DesktopGame(LocalServers& servers, int width, int height)
    : m_servers(servers),
      m_width(width),
      m_height(height),
      m_xServer(
          {"sh", "-c", strformat("exec Xvfb -displayfd 1 -noreset -screen 0 %dx%dx24 2>/dev/null", width, height)},
          m_directory.path() / "display")
{
    // With -displayfd 1, Xvfb picks a free display itself and writes its number and a newline to
    // the standard output. Waiting for the newline keeps stoi from reading half a number.
    if (!holdsWithin(kPatience, [this] { return m_xServer.output().ends_with('\n'); }))
        abandonTest("Xvfb did not start.");
    m_display = strformat("DISPLAY=:%d", std::stoi(m_xServer.output()));
}

void DesktopGame::launch(Servers servers)
{
    m_game.emplace(
        std::vector<std::string>{
            "env", m_display, "SDL_VIDEODRIVER=x11", buildDirectory() / "bin/lottaroo", "--mute", "--verbose",
            strformat("--size=%dx%d", m_width, m_height), "--data-dir", m_directory.path(),
            servers == Servers::BuiltIn ? "--veteran" : "--deployment=" + m_servers.deploymentFile().string()},
        m_directory.path() / "log");
}

int DesktopGame::timesLogged(std::string_view text) const
{
    const std::string log = m_game->output();
    int times = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++times;
    return times;
}

// `times` counts from the start of the log, not from this call: to wait for a second occurrence,
// pass 2.
void DesktopGame::waitForLog(std::string_view text, int times, Caller caller)
{
    repeatUntil(text, [] {}, [&] { return timesLogged(text) >= times; }, caller);
}

void DesktopGame::waitForScene(SCENE_IDS scene, int times, Caller caller)
{
    waitForLog(strformat("switch to the screen end %d", scene), times, caller);
}

void DesktopGame::pass(std::chrono::milliseconds time)
{
    holdsWithin(time, [] { return false; });
}

server::Room& DesktopGame::room()
{
    return m_servers.control().feature<server::Bingo>().room(kClassicRoom);
}

void DesktopGame::buyCards(Caller caller)
{
    room().hold();
    // The seats taken before the click are counted, so that one more shows that the player has
    // come in; the last seat is then taken for theirs.
    const size_t others = room().seats().size();
    repeatUntil("a seat", [this] { click(kPlayNow); }, [&] { return room().seats().size() > others; }, caller);
    const server::Seat& seat = room().seats().back();
    m_player = &seat.player();
    waitForScene(SCENE_IDS::ROOM, 1, caller);
    repeatUntil("the cards", [this] { click(kFourCards); }, [&] { return seat.cardsReserved() > 0; }, caller);
}

void DesktopGame::winWithCorners(Caller caller)
{
    waitForScene(SCENE_IDS::GAME, 1, caller);
    const server::Card& card = room().findSeat(*m_player)->cards().front();
    for (const auto [row, column] : {std::pair{0, 0}, {0, 4}, {4, 0}, {4, 4}}) {
        const int32_t cell = server::Card::cellAt(row, column);
        if (!room().isDrawn(card.numbers[cell]))
            room().draw(std::array{card.numbers[cell]});
        // Row 4, column 4 gives x = 319 + 4 * 82 = 647 and y = 261 + 4 * 80 = 581.
        const Spot spot = {kFirstCell.x + column * kCellPitch.x, kFirstCell.y + row * kCellPitch.y};
        repeatUntil("a daub", [&] { click(spot); }, [&] { return card.daubed[cell]; }, caller);
    }
    // The server's card may be daubed before the game has read the answer, so the game's own log
    // must show all four answers before the claim.
    waitForLog("type=MsgMarkNumberAck", 4, caller);
    repeatUntil("the bingo", [this] { click(kBingo); }, [&] { return !card.isPlaying(); }, caller);
    waitForLog("type=MsgBingoAck", 1, caller);
}

void DesktopGame::say(const std::string& text, Caller caller)
{
    // The single steps leave nothing that is checked here, so fixed pauses stand between them, and
    // only the logged message decides whether the whole sequence is made again.
    const auto typeAndSend = [&] {
        click(kChat);
        pass(kTimeForAnEffect);
        click(kChatLine);
        pass(kTimeForAnEffect);
        input(strformat("type '%s'", text));
        input("key Return");
        pass(kTimeForAnEffect);
        click(kSend);
    };
    repeatUntil("a line of chat", typeAndSend, [this] { return timesLogged("message sent: MsgTalk") > 0; }, caller);
}

void DesktopGame::screenshot(const std::string& name)
{
    if (!std::getenv("LOTTAROO_SCREENSHOTS"))
        return;
    pass(kTimeForAnEffect);
    const std::filesystem::path folder = screenshotDirectory();
    create_directories(folder);
    runCommand(strformat("%s \"$(command -pv python3)\" -c 'from PIL import ImageGrab; ImageGrab.grab().save(\"%s\")'",
                         m_display, (folder / (name + ".png")).string()));
}

// Checks the condition before the clock, so one that already holds succeeds even when no time is
// given.
bool DesktopGame::holdsWithin(std::chrono::milliseconds time, const Condition& condition)
{
    const auto limit = std::chrono::steady_clock::now() + time;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        m_servers.poll(5ms);
    }
    return true;
}

// Acts, gives the effect 1.5 s to show, and acts again until 120 s have passed. The action may
// therefore run several times and must bear repeating.
void DesktopGame::repeatUntil(std::string_view what, const std::function<void()>& action, const Condition& done,
                              Caller caller)
{
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < limit) {
        action();
        if (holdsWithin(kTimeForAnEffect, done))
            return;
    }
    screenshot("window-failure");
    // Only the tail is shown: of 5000 bytes the last 2000, from offset 3000. The minimum keeps the
    // subtraction from wrapping when the log is shorter.
    const std::string log = m_game->output();
    abandonTest(strformat("Waited in vain for %s. The log ends:\n%s", what,
                          log.substr(log.size() - std::min(log.size(), kLogBytesInFailure))),
                caller);
}

void DesktopGame::click(Spot spot)
{
    // In a 1920 x 1080 window, kPlayNow {640, 512} becomes 960, 768. Multiplying before dividing
    // keeps the integer division from dropping the scale's fraction.
    input(strformat("mousemove %d %d click 1", spot.x * m_width / kScreen.x, spot.y * m_height / kScreen.y));
}

void DesktopGame::input(const std::string& commands)
{
    if (const CommandResult result = runCommand(m_display + " xdotool " + commands); result.status != 0)
        abandonTest("xdotool failed: " + result.output);
}
