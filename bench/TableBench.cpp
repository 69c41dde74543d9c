/*
 * Measures the frames of a bingo round on four cards, with the server's messages made up here.
 * openTable deals the cards and starts the game through HandlerGame, switches to the scene and
 * lets its opening pass unmeasured. playBall then runs on every 60th frame, so 1,200 frames cover
 * 20 balls.
 */
#include "Frames.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/PanelGame.h"
#include "game/modules/in_game/SceneGame.h"
#include "game/scene/SceneMgr.h"
#include "support/OfflineGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int32_t kCards = 4;
constexpr int kFramesPerBall = 60;
constexpr int kBalls = 20;

/// The number of a cell, which is the same on every card.
uint8_t numberAt(int32_t cell)
{
    // Cells run row by row, and each column has its own block of numbers. With a side of 5 and 15
    // numbers a column, cell 7 is column 2, row 1: 2 * 15 + 1 + 1 = 32.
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
    // Steps over the centre cell: if that is 12, index 11 stays 11 and index 12 becomes 13.
    const int32_t cell = index < GameDefine::kCenterCell ? index : index + 1;
    MsgShowNumber ball;
    ball.balls.push_back({numberAt(cell)});
    game.onMsgShowNumber(ball);
    for (int32_t card = 0; card < kCards; ++card)
        game.onMsgMarkNumberReturn(
            MsgMarkNumberAck::of(0u, card, cell / GameDefine::kCardSide, cell % GameDefine::kCardSide, 2, 0));
    // Every second ball brings a bingo, with ranks rising from 1: index 1 gives 1, index 3 gives
    // 2, index 19 gives 10.
    if (index % 2 == 1) {
        MsgBingoByOtherPlayer bingo;
        bingo.rank = index / 2 + 1;
        game.onMsgBingoOtherPlayer(bingo);
    }
}

void fourCardFrame(benchmark::State& state)
{
    OfflineGame host;
    openTable(host);
    measureFrames(state, host, [](int frame) {
        if (frame % kFramesPerBall == 0)
            playBall(frame / kFramesPerBall);
    });
}

}  // namespace

BENCHMARK(fourCardFrame)->Iterations(kBalls* kFramesPerBall)->UseManualTime()->Unit(benchmark::kMicrosecond);
