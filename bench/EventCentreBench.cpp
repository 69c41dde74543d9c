#include "Frames.h"
#include "Launch.h"
#include "game/modules/game_events/PanelEventCenter.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

/// The pages a player can open, with their clips, countdowns and boards.
constexpr std::array kPages = {EventMode::FIRST_RECHARGE, EventMode::LOGIN_REWARD,     EventMode::SEVEN_DAYS,
                               EventMode::GEMS_TREE,      EventMode::EXCHANGE,         EventMode::RED_GEM,
                               EventMode::GOLD_WASHING,   EventMode::GOLD_WASHING_HELP};
constexpr int kFramesPerPage = 60;

/// A second on each page in turn; the first frames of a page load its pictures.
void eventCentreFrame(benchmark::State& state)
{
    Launch game;
    game.startInLobby();
    PanelEventCenter::open(kPages[0]);
    game.host().runFor(2);
    game.host().beforeFrame = {};
    game.host().draw();
    measureFrames(state, game.host(), [](int frame) {
        if (frame % kFramesPerPage == 0)
            PanelEventCenter::getInstance().switchMode(kPages.at(frame / kFramesPerPage % kPages.size()));
    });
}

}  // namespace

BENCHMARK(eventCentreFrame)->Iterations(kFramesPerPage* kPages.size())->UseManualTime()->Unit(benchmark::kMicrosecond);
