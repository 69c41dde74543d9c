#include "Allocations.h"
#include "engine/Graphics.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/PanelGame.h"
#include "game/modules/in_game/SceneGame.h"
#include "game/scene/SceneMgr.h"
#include "support/OfflineGame.h"
#include "support/Pixels.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int32_t kCards = 4;
constexpr int kFramesPerBall = 60;
constexpr int kBalls = 20;
constexpr int kFramesPerDrawing = 10;

/// The number of a cell, which is the same on every card.
uint8_t numberAt(int32_t cell)
{
    return static_cast<uint8_t>(cell % GameDefine::kCardSide * GameDefine::kNumbersPerColumn +
                                cell / GameDefine::kCardSide + 1);
}

void openTable(TestHost& host)
{
    MsgCardInfo deal;
    deal.cards.resize(kCards);
    for (auto& card : deal.cards)
        std::ranges::generate(card.numbers, [cell = 0]() mutable { return numberAt(cell++); });
    HandlerGame::getInstance().onMsgCardInfo(deal);
    HandlerGame::getInstance().onMsgGameStart(MsgGameStart::of(0u, 20));

    SceneMgr::getInstance().switchSceneTo(SCENE_IDS::GAME);
    PanelGame& table = *dynamic_cast<SceneGame&>(*SceneMgr::getInstance().getCurrScene()).getPanelGame();
    table.startGame(true);
    host.runFor(3);
    host.draw();
}

/// One second of a busy round: a ball, its daub on every card, and a bingo by somebody else.
void playBall(int32_t index)
{
    HandlerGame& game = HandlerGame::getInstance();
    const int32_t cell = index < GameDefine::kCenterCell ? index : index + 1;
    MsgShowNumber ball;
    ball.balls.push_back({numberAt(cell)});
    game.onMsgShowNumber(ball);
    for (int32_t card = 0; card < kCards; ++card)
        game.onMsgMarkNumberReturn(
            MsgMarkNumberAck::of(0u, card, cell / GameDefine::kCardSide, cell % GameDefine::kCardSide, 2, 0));
    if (index % 2 == 1) {
        MsgBingoByOtherPlayer bingo;
        bingo.rank = index / 2 + 1;
        game.onMsgBingoOtherPlayer(bingo);
    }
}

double millisecondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, size_t percent)
{
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

/// A round with four cards at 1280 x 720. "own" is a frame without GL, "whole" one that GL has finished drawing. The
/// game starts once in a process, so the number of frames is fixed.
void fourCardFrame(benchmark::State& state)
{
    OfflineGame host;
    openTable(host);
    std::vector<double> own;
    std::vector<double> whole;
    std::vector<double> draws;
    int64_t allocations = 0;
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        const int64_t allocationsBefore = allocationCount();
        const double work = millisecondsOf([&] {
            if (frame % kFramesPerBall == 0)
                playBall(frame / kFramesPerBall);
            host.frame();
        });
        allocations += allocationCount() - allocationsBefore;
        state.SetIterationTime(work / 1000);
        own.push_back(work);
        draws.push_back(engine::Graphics::getInstance().drawCallCount());
        if (++frame % kFramesPerDrawing == 0) {
            whole.push_back(work + millisecondsOf([&] {
                                host.draw();
                                benchmark::DoNotOptimize(pixelAt(0, 0));  // Waits for GL to finish.
                            }));
        }
    }
    state.counters["own_ms_p50"] = percentile(own, 50);
    state.counters["own_ms_p99"] = percentile(own, 99);
    state.counters["whole_ms_p50"] = percentile(whole, 50);
    state.counters["whole_ms_p99"] = percentile(whole, 99);
    state.counters["draws_p50"] = percentile(draws, 50);
    state.counters["draws_max"] = percentile(draws, 100);
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

}  // namespace

BENCHMARK(fourCardFrame)->Iterations(kBalls* kFramesPerBall)->UseManualTime()->Unit(benchmark::kMicrosecond);
