/*
 * Holds two kinds of slot benchmark. returnToPlayer puts a machine's server rules through a
 * million simulated spins and reports what they pay. spinAndMegaWinFrame measures the client's
 * frames: openMachine brings up the slot scene, the first frame starts a spin, and later frames
 * let it play out. The second kind needs no server, as the answers are made here and given
 * straight to the client's handlers.
 */
#include "Frames.h"
#include "base/Random.h"
#include "engine/Files.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundMgr.h"
#include "server/Rules.h"
#include "server/mini_games/SimulatedPlayer.h"
#include "server/slots/SlotRules.h"
#include "server/slots/SlotSimulation.h"
#include "support/OfflineGame.h"
#include "support/Paths.h"
#include "ui/resources/UiResMgr.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int64_t kSimulatedSpins = 1'000'000;
constexpr int kFramesOfSpinAndMegaWin = 940;
constexpr int16_t kLines = 25;

void returnToPlayer(benchmark::State& state, const std::string& machine)
{
    std::string error;
    auto file = server::Rules::load(contentDirectory() / "server/rules.json", {}, error);
    if (!file)
        return state.SkipWithError(error.c_str());
    const auto rules = file->read<server::SlotRules>("slots");
    const auto games = file->read<server::MiniGameRules>("miniGames");
    // Some theme in the rules must name this machine; that theme's mini game is the one played for
    // the bonus.
    const int32_t miniGame = std::ranges::find(rules.themes, machine, &server::SlotTheme::machine)->miniGame;

    // The fixed seed repeats the same spins in every run, so the figures move only when the rules
    // or the simulation change. Bonus games draw from this generator too, so a change to them also
    // shifts the spins that follow.
    Random random(1);
    const auto play = [&](int64_t stake) { return server::SimulatedPlayer().play(games, miniGame, stake, random); };
    server::SlotSimulation result;
    for ([[maybe_unused]] auto _ : state)
        result = server::SlotSimulation::run(rules.machines.at(machine), kSimulatedSpins, play, random);
    // The results are fractions, scaled here for reading: a return of 0.95 is shown as 95.
    state.counters["return_%"] = 100 * result.returnToPlayer;
    state.counters["of_it_bonus_%"] = 100 * result.bonusReturn;
    state.counters["gems_per_10000"] = 10000 * result.gems;
    state.counters["wins_%"] = 100 * result.wins;
    state.counters["free_spins_%"] = 100 * result.freeSpins;
    state.counters["bonus_games_%"] = 100 * result.bonusGames;
}

void openMachine(TestHost& host)
{
    // Mounted before anything is loaded, so that the lists and sounds below can be found in the
    // packages.
    for (const char* package : {"theme1001.zip", "movie_clips_slot.zip", "base_sound_slot.zip", "particles_slot.zip"})
        engine::Files::getInstance().mountZip(contentDirectory() / "cdn/packages" / package);
    UiResMgr::getInstance().loadLists("theme1001");
    UiResMgr::getInstance().loadLists("lobby_icons");
    UiResMgr::getInstance().loadLists("lobby_icons_slot");
    SoundMgr::getInstance().initSlotBaseSound();

    MsgSlotEnterThemeAck entry;
    entry.themeId = 1001;
    // Default and maximum are the same, so the machine opens with all 25 lines, the number for
    // which spinToMegaWin reports wins.
    entry.maxLines = entry.defaultLines = kLines;
    entry.bets = {10};
    HandlerTheme::getInstance().onEnterThemeReturn(entry);
    SceneMgr::getInstance().getScene(SCENE_IDS::LOBBY);  // For its top bar and its mask.
    SceneMgr::getInstance().switchSceneTo(SCENE_IDS::SLOT_GAME);
    // Running and drawing the scene here keeps its opening out of the measured frames.
    host.runFor(1);
    host.draw();
}

/// The best icon in every cell, so that every line wins.
void spinToMegaWin()
{
    MsgSlotSpinAck answer;
    answer.coinsWon = 125'000;
    answer.grid.assign(SlotGrid::kCellCount, {.iconId = GameDefine::ICON_ID_HIGH5});
    MsgSlotSpinRewardLine wins;
    for (uint8_t line = 0; line < kLines; ++line) {
        auto& win = wins.lines.emplace_back();
        win.lineNumber = line + 1;
        for (uint8_t reel = 0; reel < SlotGrid::kReels; ++reel)
            win.cells.push_back({static_cast<uint8_t>(GameDefine::LINES[line][reel]), reel});
    }

    // The roll is requested before its answers are handed in. The big win repeats the coins of the
    // spin's answer, so that the two agree.
    PanelSlotGame::getInstance().requestStartRolling();
    HandlerSlotGame& spin = HandlerSlotGame::getInstance();
    spin.onStartSpinReturn(answer);
    spin.onBigWin(MsgSlotBigWin::of(0, answer.coinsWon));
    spin.onSpinRewardLineReturn(wins);
}

void spinAndMegaWinFrame(benchmark::State& state)
{
    OfflineGame host;
    openMachine(host);
    // Only frame 0 starts a spin, so the number of iterations also sets how much of the spin and
    // its win is measured.
    measureFrames(state, host, [](int frame) {
        if (frame == 0)
            spinToMegaWin();
    });
}

}  // namespace

BENCHMARK_CAPTURE(returnToPlayer, fruit, "fruit")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(returnToPlayer, desert, "desert")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(returnToPlayer, dragon, "dragon")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(spinAndMegaWinFrame)->Iterations(kFramesOfSpinAndMegaWin)->UseManualTime()->Unit(benchmark::kMicrosecond);
