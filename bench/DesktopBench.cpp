/*
 * Times the desktop program as a process of its own, once from launch to lobby and once through a
 * played round. Both benchmarks drive it through DesktopGame, read its figures from the system by
 * process id while it still runs, and report them as counters.
 */
#include "Usage.h"
#include "server/bingo/Bingo.h"
#include "support/DesktopGame.h"

#include <benchmark/benchmark.h>

namespace {

/// The real program on its built-in servers, with no files from an earlier run.
void desktopLaunch(benchmark::State& state)
{
    LocalServers unused;
    unused.poll();
    DesktopGame game(unused);
    for ([[maybe_unused]] auto _ : state) {
        const double start = millisecondsOn(CLOCK_MONOTONIC);
        game.launch(DesktopGame::Servers::BuiltIn);
        game.waitForLog("the first frame is shown");
        state.counters["first_frame_ms"] = millisecondsOn(CLOCK_MONOTONIC) - start;
        // Read before the wait for the lobby, so that the lobby's loading does not count towards
        // the first frame.
        state.counters["first_frame_cpu_ms"] = cpuMillisecondsOf(game.process().id());
        game.waitForScene(SCENE_IDS::LOBBY);
        state.counters["lobby_ms"] = millisecondsOn(CLOCK_MONOTONIC) - start;
    }
    game.pass(std::chrono::seconds(3));
    // VmHWM is a high-water mark, so one reading at the end covers the launch too.
    state.counters["peak_mb"] = megabytesOf(game.process().id(), "VmHWM");
}

/// From the launch, through a won round on four cards, to its summary.
void desktopRound(benchmark::State& state)
{
    LocalServers servers;
    DesktopGame game(servers);
    for ([[maybe_unused]] auto _ : state) {
        game.launch();
        game.waitForScene(SCENE_IDS::LOBBY);
        game.buyCards();
        game.room().startRound();
        game.winWithCorners();
        game.room().endRound();
        game.waitForScene(SCENE_IDS::ROOM, 2);
        game.pass(std::chrono::seconds(3));
    }
    state.counters["peak_mb"] = megabytesOf(game.process().id(), "VmHWM");
}

}  // namespace

BENCHMARK(desktopLaunch)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(desktopRound)->Iterations(1)->Unit(benchmark::kSecond);
