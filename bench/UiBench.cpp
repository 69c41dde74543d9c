#include "Allocations.h"
#include "Callgrind.h"
#include "engine/Graphics.h"
#include "support/UiRig.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 25;
constexpr float kCellSize = 50;

/// Rows of pictures, each with a dark number on it. Returns the labels, one for each picture.
std::vector<Label*> fillScreen(IWindow& screen, int64_t windows)
{
    std::vector<Label*> labels;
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
        labels.push_back(label);
    }
    return labels;
}

/// The windows whose rectangles lie on the screen, at least in part.
int countOnScreen(const IWindow& screen)
{
    const Size design = UiSystem::getInstance().getDesignScreenSize();
    int count = 0;
    for (const IWindow* picture : screen.getChildren()) {
        const Point position = picture->getPosition();
        if (position.x < design.width && position.y < design.height)
            count += 1 + picture->getNumChildren();
    }
    return count;
}

/// Frames with nothing changed, or with `changing` the text of one label changed before each: the library's own work,
/// or with `rasterizing` all of it.
void uiFrame(benchmark::State& state, bool rasterizing, bool changing)
{
    UiRig rig;
    engine::Graphics& graphics = engine::Graphics::getInstance();
    const std::vector<Label*> labels = fillScreen(*rig.screen, state.range(0));
    size_t changes = 0;
    const auto changeOne = [&] {
        // Numbers that the screen shows already, so that no glyph is new.
        labels[changes * 7 % labels.size()]->setInt(static_cast<int>(changes % 75) + 1);
        ++changes;
    };
    graphics.setRasterizing(rasterizing);
    // A steady frame: what an unchanged screen keeps takes a few frames to settle.
    for (int frame = 0; frame < 400; ++frame) {
        rig.step();
        rig.draw();
    }
    // Three rounds of the changes bring every label a number of two digits: then each has room for what it shows.
    const size_t warm = changing ? 3 * labels.size() : 0;
    while (changes < warm) {
        changeOne();
        rig.step();
        rig.draw();
    }

    const uint64_t glyphsBefore = engine::TextRenderer::getInstance().rasterizedGlyphCount();
    const int64_t allocationsBefore = allocationCount();
    for ([[maybe_unused]] auto _ : state) {
        CALLGRIND_TOGGLE_COLLECT;
        if (changing)
            changeOne();
        rig.step();
        rig.draw();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS;
        if (rasterizing)
            benchmark::DoNotOptimize(rig.pixel({}));  // Waits for GL to finish.
    }
    const auto allocations = static_cast<double>(allocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["draws"] = graphics.drawCallCount();
    state.counters["glyphs"] =
        static_cast<double>(engine::TextRenderer::getInstance().rasterizedGlyphCount() - glyphsBefore);
    state.counters["on_screen"] = countOnScreen(*rig.screen);
    graphics.setRasterizing(true);
}

}  // namespace

BENCHMARK_CAPTURE(uiFrame, library, false, false)->Arg(500)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(uiFrame, oneLabelChanged, false, true)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(uiFrame, with_gl, true, false)->Arg(500)->Unit(benchmark::kMicrosecond)->UseRealTime();
