#include "Frames.h"
#include "Launch.h"
#include "base/Clock.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrames = 300;

/// On a scenario's clock neither work nor the network takes time, so what passes before the lobby is the game's waits.
void lobbyFrame(benchmark::State& state)
{
    Launch game;
    const int64_t start = Clock::nowMilliseconds();
    game.startInLobby();
    state.counters["waits_ms"] = static_cast<double>(Clock::nowMilliseconds() - start);

    game.host().runFor(5);
    game.host().beforeFrame = {};
    game.host().draw();
    measureFrames(state, game.host(), [](int) {});
}

}  // namespace

BENCHMARK(lobbyFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
