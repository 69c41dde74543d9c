#include "Frames.h"

#include "Allocations.h"
#include "Callgrind.h"
#include "Usage.h"
#include "base/Assert.h"
#include "engine/Graphics.h"
#include "support/Pixels.h"
#include "support/TestHost.h"
#include "ui/render/UiRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFramesPerDrawing = 10;

/// The tests draw some frames once more afresh and compare them with the kept ones, and hear every frame as it is drawn
/// to do so. The game does neither, so the frames measured here go without: set before any host is made.
[[maybe_unused]] const int g_noKeptCheck = setenv("LOTTAROO_KEPT_CHECK", "0", 1);

double millisecondsOf(clockid_t clock, const auto& work)
{
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

double percentile(std::vector<double> values, size_t percent)
{
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

/// Each frame's own work in ms, one a line in frame order, into the file that LOTTAROO_FRAME_TIMES names, if any: the
/// frames are the same in every run, so that a table can take each frame at its best over several runs.
void writeFrameTimes(const std::vector<double>& own)
{
    const char* path = std::getenv("LOTTAROO_FRAME_TIMES");
    if (!path)
        return;
    std::ofstream out(path);
    out.precision(9);
    for (const double work : own)
        out << work << '\n';
}

}  // namespace

void measureFrames(benchmark::State& state, TestHost& host, const std::function<void(int frame)>& beforeFrame)
{
    if (UiRenderer::getInstance().getWatcher())
        return state.SkipWithError("a watcher hears the frames, which the game does not have");
    std::vector<double> own;
    std::vector<double> whole;
    std::vector<double> wholeCpu;
    std::vector<double> draws;
    int64_t allocations = 0;
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        const int64_t allocationsBefore = allocationCount();
        const double work = millisecondsOf(CLOCK_THREAD_CPUTIME_ID, [&] {
            CALLGRIND_TOGGLE_COLLECT;
            beforeFrame(frame);
            host.frame();
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS;
        });
        allocations += allocationCount() - allocationsBefore;
        state.SetIterationTime(work / 1000);
        own.push_back(work);
        draws.push_back(engine::Graphics::getInstance().drawCallCount());
        if (++frame % kFramesPerDrawing == 0) {
            const auto draw = [&] {
                host.draw();
                benchmark::DoNotOptimize(pixelAt(0, 0));  // Waits for GL to finish.
            };
            const auto timedDraw = [&] { whole.push_back(work + millisecondsOf(CLOCK_MONOTONIC, draw)); };
            wholeCpu.push_back(work + millisecondsOf(CLOCK_PROCESS_CPUTIME_ID, timedDraw));
        }
    }
    writeFrameTimes(own);
    state.counters["own_ms_p50"] = percentile(own, 50);
    state.counters["own_ms_p99"] = percentile(own, 99);
    state.counters["whole_ms_p50"] = percentile(whole, 50);
    state.counters["whole_ms_p99"] = percentile(whole, 99);
    state.counters["whole_cpu_ms_p50"] = percentile(wholeCpu, 50);
    state.counters["draws_p50"] = percentile(draws, 50);
    state.counters["draws_max"] = percentile(draws, 100);
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    // A broken invariant, here or while the game was being set up, spoils the figures.
    if (const std::vector<std::string> places = host.takeAssertErrors(); !places.empty()) {
        const std::string error = std::string(kAssertBoxTitle) + ": " + places.front();
        state.SkipWithError(error.c_str());
    }
}
