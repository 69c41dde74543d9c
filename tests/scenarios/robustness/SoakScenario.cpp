/*
 * Repeats a round of bingo or a spin many times and fails if the process holds more at the end
 * than after a few warm-up turns. Memory, engine objects and threads are counted while the game is
 * at rest, so that running effects do not pass for leaks. What the test itself records is dropped
 * or subtracted, since it grows with every turn.
 */
#include "base/LiveCount.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "server/bingo/StarMeter.h"
#include "support/BingoScenario.h"
#include "support/Environment.h"
#include "support/LongFrames.h"
#include "support/SlotScenario.h"
#include "ui/timeline/TimeLine.h"

#include <malloc.h>

#include <map>

// Present only in a build with a sanitizer, whose allocator takes the place of the C library's.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace {

using Levels = std::map<std::string, double>;

// Two per cent: 1000 windows may become 1020, but 12 threads may not become 13.
constexpr double kTolerance = 0.02;
constexpr uint64_t kLongestWarmUp = 10;
constexpr double kLongestEffect = 8 / kLongFrameFactor;
constexpr const char* kNoLevelUps = R"({"levels": {"firstLevel": 1000000}})";

size_t heapBytes()
{
    // A weak symbol that was not linked has a null address, which is how the build is told apart
    // at run time.
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    // Blocks in use from the heap proper, plus the large ones that the C library maps separately.
    return heap.uordblks + heap.hblkhd;
}

size_t bytesOf(const std::vector<RecordedAudio::Voice>& voices)
{
    // Capacity rather than size, because the vector keeps its memory for elements that it does not
    // hold yet.
    size_t bytes = voices.capacity() * sizeof(RecordedAudio::Voice);
    for (const auto& voice : voices)
        bytes += voice.name.size();
    return bytes;
}

/// What the process holds once the game is at rest, without what the test has recorded.
Levels measureAtRest(Scenario& scenario)
{
    TestHost& host = scenario.host();
    // Effects are given time to finish first, and only then are the records dropped, so that those
    // made meanwhile go too.
    host.runFor(kLongestEffect);
    host.forgetRecords();
    return {{"heap kB", (heapBytes() - bytesOf(host.audio().voices())) / 1024},
            {"textures", liveCount<engine::Texture>},
            {"windows", liveCount<IWindow>},
            {"nodes", liveCount<engine::Node>},
            {"timelines", TimeLine::m_nTotalTimeLines},
            {"threads", std::distance(std::filesystem::directory_iterator("/proc/self/task"), {})}};
}

/// Plays so many turns, and expects no more to be held after the last than after the first few.
void expectNoGrowth(Scenario& scenario, uint64_t turns, const std::function<void(uint64_t turn)>& play)
{
    // Of 4 turns 2 are warm-up, of 10 turns 5, and from 20 turns on it stays at 10. These turns
    // fill caches that are meant to stay.
    const uint64_t warmUp = std::min(kLongestWarmUp, turns / 2);
    Levels before;
    for (uint64_t turn = 0; turn < turns; ++turn) {
        if (turn == warmUp)
            before = measureAtRest(scenario);
        play(turn);
        // Otherwise the recorded messages would count as growth of the heap.
        scenario.server().forgetTraffic();
    }
    for (const auto& [name, level] : measureAtRest(scenario)) {
        std::printf("%-10s %8.0f -> %.0f\n", name.c_str(), before[name], level);
        EXPECT_LE(level, before[name] * (1 + kTolerance)) << name;
    }
}

using BingoSoakScenario = BingoScenario;
using SlotSoakScenario = SlotScenario;

TEST_F(BingoSoakScenario, RoundsLeaveNothingBehind)
{
    setRules(kNoLevelUps);
    useLongFrames(host());
    startInLobby();
    expectNoGrowth(*this, fromEnvironment("LOTTAROO_ROUNDS", 4), [this](uint64_t) {
        enterRoom(kClassicRoom);
        buyCards(4);
        startRound();
        room().forceBotBingo();
        winWithCorners(0);
        endRound();
        collectRewards();
        leaveRoom();
        server().player().edit<server::BonusStars>().byRoom.clear();  // Or a bonus game would interrupt.
    });
}

TEST_F(SlotSoakScenario, SpinsLeaveNothingBehind)
{
    // Five outcomes and the default of 10 spins make the warm-up one full pass and the measured
    // part another, so both play the same spins.
    constexpr std::array<std::string_view, 5> kOutcomes = {"G2G4G 8W867 39T15", kNoWin, "13131 99999 13131", kNoWin,
                                                           "13131 22242 13131"};
    setRules(kNoLevelUps);
    useLongFrames(host());
    startAtMachine(1001);
    expectNoGrowth(*this, fromEnvironment("LOTTAROO_SPINS", 10), [&](uint64_t turn) {
        // A big win of the turn before may still lock the machine, and the next spin has to wait
        // for that.
        waitFor("the celebration to end", [] { return !machine().isBigWinLocked(); }, 20);
        spin(kOutcomes[turn % kOutcomes.size()]);
        runFor(1 / kLongFrameFactor);
    });
}

}  // namespace
