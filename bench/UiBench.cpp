#include "Allocations.h"
#include "engine/Graphics.h"
#include "support/UiRig.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 25;
constexpr float kCellSize = 50;

/// Rows of pictures, each with a dark number on it.
void fillScreen(IWindow& screen, int64_t windows)
{
    for (int cell = 0; cell < windows / 2; ++cell) {
        auto* picture = screen.createChild<Picture>();
        picture->setPieceInfo("head1");
        picture->setScaleMode(Picture::SCALE_MODE::FIT_XY);
        picture->setPosition(Point{static_cast<float>(cell % kColumns), static_cast<float>(cell / kColumns)} *
                             kCellSize);
        picture->setSize(kCellSize, kCellSize);

        auto* label = picture->createChild<Label>();
        label->setSize(kCellSize, kCellSize);
        label->setFontSize(24);
        label->setColorStyle("cs_gray");
        label->setInt(cell % 75 + 1);
    }
}

/// An unchanged frame: the library's own work, or with `rasterizing` all of it.
void uiFrame(benchmark::State& state, bool rasterizing)
{
    UiRig rig;
    engine::Graphics& graphics = engine::Graphics::getInstance();
    fillScreen(*rig.screen, state.range(0));
    graphics.setRasterizing(rasterizing);
    rig.draw();

    const uint64_t glyphsBefore = engine::TextRenderer::getInstance().rasterizedGlyphCount();
    const int64_t allocationsBefore = allocationCount();
    for ([[maybe_unused]] auto _ : state) {
        rig.step();
        rig.draw();
        if (rasterizing)
            benchmark::DoNotOptimize(rig.pixel({}));  // Waits for GL to finish.
    }
    const auto allocations = static_cast<double>(allocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["draws"] = graphics.drawCallCount();
    state.counters["glyphs"] =
        static_cast<double>(engine::TextRenderer::getInstance().rasterizedGlyphCount() - glyphsBefore);
    graphics.setRasterizing(true);
}

}  // namespace

BENCHMARK_CAPTURE(uiFrame, library, false)->Arg(500)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(uiFrame, with_gl, true)->Arg(500)->Unit(benchmark::kMicrosecond)->UseRealTime();
