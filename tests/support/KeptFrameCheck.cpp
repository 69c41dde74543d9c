/*
 * Records the triangles that the renderer queues while a frame is drawn, has the UI draw itself
 * again afresh, and compares the two lists in order. The renderer's watcher calls fill the lists
 * and keep a stack of the windows being drawn, which ties a triangle to its window. `m_into`
 * selects the list: `m_kept` for ordinary drawing, `m_fresh` only during the second pass. The
 * comparison runs from the UI's after-drawing hook, and differences that pass its filters end up
 * as readable findings.
 */
#include "support/KeptFrameCheck.h"

#include "base/Format.h"
#include "engine/Graphics.h"
#include "ui/IWindow.h"
#include "ui/UiSystem.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

/// Windows named by different ways in every test would flood the log: the first few tell enough.
constexpr size_t kMostFindings = 5;

// The demangled name is allocated with malloc, hence the deleter `std::free`. If demangling fails,
// the raw type name is returned.
std::string className(const IWindow& window)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(window).name();
}

/// The ids from the screen down, a class name standing in for a missing id, and the window's own class.
std::string pathOf(const IWindow& window)
{
    std::string path;
    for (const IWindow* step = &window; step; step = step->getParent()) {
        const std::string name = step->getId().empty() ? "(" + className(*step) + ")" : step->getId();
        path = path.empty() ? name : name + "/" + path;
    }
    return path + " (" + className(window) + ")";
}

// The flip swaps the ends: with a height of 720, y from 600 to 700 is described as 20 to 120.
std::string describeBounds(const Bounds& bounds)
{
    // As the design counts: y down from the top.
    const float height = UiSystem::getInstance().getDesignScreenSize().height;
    return strformat("x %.0f-%.0f, y %.0f-%.0f", bounds.min.x, bounds.max.x, height - bounds.max.y,
                     height - bounds.min.y);
}

}  // namespace

// The period is a divisor in `compareAfterDrawing`, so 0 must not get through. At 2 the remainder
// is 0 or 1, which sets the recording flag after every frame.
KeptFrameCheck::KeptFrameCheck(int period) : m_period(std::max(period, 2))
{
    UiRenderer::getInstance().setWatcher(this);
    UiSystem::getInstance().setAfterDrawing([this] { compareAfterDrawing(); });
}

KeptFrameCheck::~KeptFrameCheck()
{
    // Both hooks point to this object, so they must be gone before it is.
    UiSystem::getInstance().setAfterDrawing({});
    UiRenderer::getInstance().setWatcher(nullptr);
}

void KeptFrameCheck::beginWindow(const IWindow& window)
{
    m_drawing.push_back(&window);
}

void KeptFrameCheck::endWindow()
{
    // `compareAfterDrawing` empties the stack, and pop_back on an empty vector is undefined.
    if (!m_drawing.empty())
        m_drawing.pop_back();
}

void KeptFrameCheck::changed(const IWindow& window)
{
    // A window that changes while the frame is being drawn may rightly look different when drawn
    // afresh, so it is noted here and left out of the comparison. Changes during the fresh pass
    // are not noted, since `m_into` then points to `m_fresh`.
    if (m_comparing && m_into == &m_kept && !m_drawing.empty())
        m_changedWhileDrawn.insert(&window);
}

void KeptFrameCheck::queued(const engine::Texture& texture, const Matrix& colorMatrix,
                            std::span<const UiRenderer::Vertex> vertices, std::span<const uint16_t> indices)
{
    // A clip that shows nothing hides what is drawn inside it, under a matrix too: kept, it is not drawn at all.
    if (!m_comparing || UiRenderer::getInstance().isClipShut())
        return;
    // The state that the triangles of this call share is captured once; `add` then replaces only
    // the corners before it stores a copy. The window is the innermost one being drawn.
    Triangle triangle{.texture = &texture,
                      .colorMatrix = colorMatrix,
                      .clip = UiSystem::getInstance().getCurrentClip(),
                      .transformed = UiRenderer::getInstance().isTransformed(),
                      .modelView = engine::Graphics::getInstance().modelView().top(),
                      .window = m_drawing.empty() ? nullptr : m_drawing.back()};
    // Corners are looked up through the indices and stored as plain triangles, so the same
    // triangles queued in other batches still compare equal. Indices left over after the last full
    // three are ignored.
    const auto add = [&](std::span<const UiRenderer::Vertex> corners, std::span<const uint16_t> indexes) {
        for (size_t first = 0; first + 3 <= indexes.size(); first += 3) {
            Bounds bounds;
            for (size_t corner = 0; corner < 3; ++corner) {
                triangle.corners[corner] = corners[indexes[first + corner]];
                bounds.include(triangle.corners[corner].position);
            }
            // What cannot be seen is left out when windows keep, and drawn when they draw afresh.
            const UiSystem& ui = UiSystem::getInstance();
            if (triangle.transformed ? ui.isInSight(bounds, triangle.modelView) : ui.isInSight(bounds))
                m_into->push_back(triangle);
        }
    };
    // Without indices the vertices are quads, four corners each: 8 vertices are added as two
    // quads, with the quad indices counting from the start of each.
    if (!indices.empty()) {
        add(vertices, indices);
        return;
    }
    for (size_t quad = 0; quad + 4 <= vertices.size(); quad += 4)
        add(vertices.subspan(quad, 4), VertexCache::kQuadIndices);
}

// The window is left out on purpose: a triangle drawn from what was kept may know only an
// enclosing window, or none. The colour matrices are compared byte by byte, so 0.0 and -0.0 count
// as different there.
bool KeptFrameCheck::Triangle::operator==(const Triangle& other) const
{
    const auto sameVertex = [](const UiRenderer::Vertex& a, const UiRenderer::Vertex& b) {
        return a.position == b.position && a.uv == b.uv;
    };
    return texture == other.texture && clip == other.clip && transformed == other.transformed &&
           modelView == other.modelView && std::memcmp(&colorMatrix, &other.colorMatrix, sizeof(Matrix)) == 0 &&
           std::ranges::equal(corners, other.corners, sameVertex);
}

void KeptFrameCheck::compareAfterDrawing()
{
    // The old flag tells whether the frame just drawn was recorded; the new one applies to what is
    // queued from here on.
    const bool comparing = std::exchange(m_comparing, ++m_frame % m_period < 2);
    if (!comparing || !UiRenderer::getInstance().isKeeping()) {
        m_kept.clear();
        m_changedWhileDrawn.clear();
        m_differedLastFrame.clear();
        return;
    }
    // Windows left on the stack by one pass must not be credited with triangles of the next.
    m_drawing.clear();
    m_into = &m_fresh;
    UiSystem::getInstance().drawAfresh();
    m_into = &m_kept;
    m_drawing.clear();

    ++m_framesCompared;
    std::set<std::string> differing;
    for (const auto& [window, run] : differingWindows()) {
        if (m_changedWhileDrawn.contains(window))
            continue;
        const std::string name = window ? pathOf(*window) : "no window";
        differing.insert(name);
        // The name is inserted last, so it is used up only when a finding is really added, and a
        // path is reported at most once. Windows that share a path count as one.
        if (m_differedLastFrame.contains(name) && m_named.size() < kMostFindings && m_named.insert(name).second)
            m_findings.push_back(name + ": " + describe(run));
    }
    // The lists are cleared only now, because `describe` looks its triangle up in both.
    m_differedLastFrame = std::move(differing);
    m_kept.clear();
    m_fresh.clear();
    m_changedWhileDrawn.clear();
}

// Returns each differing window once, with the index of its first differing triangle. With lists
// of equal length the whole length is searched. With 10 kept and 12 fresh triangles that first
// differ at 4, only the window at 4 is returned, as later pairs would blame windows that merely
// moved along.
std::vector<std::pair<const IWindow*, size_t>> KeptFrameCheck::differingWindows() const
{
    std::vector<std::pair<const IWindow*, size_t>> windows;
    const auto add = [&windows](const IWindow* window, size_t triangle) {
        if (std::ranges::find(windows, window, &std::pair<const IWindow*, size_t>::first) == windows.end())
            windows.emplace_back(window, triangle);
    };
    const size_t common = std::min(m_kept.size(), m_fresh.size());
    for (size_t triangle = 0; triangle < common; ++triangle) {
        if (m_kept[triangle] == m_fresh[triangle])
            continue;
        add(windowAt(triangle), triangle);
        // Where one frame has more triangles than the other, those after the first difference no longer pair up.
        if (m_kept.size() != m_fresh.size())
            return windows;
    }
    // Here the shorter list matches the start of the longer one, so the first surplus triangle, at
    // index `common`, is the difference.
    if (m_kept.size() != m_fresh.size())
        add(windowAt(common), common);
    return windows;
}

// Returns null when neither list names a window at this index, which the caller reports as "no
// window".
const IWindow* KeptFrameCheck::windowAt(size_t triangle) const
{
    // Drawn afresh, every triangle knows its window; what was kept knows only the windows drawn afresh around it.
    for (const std::vector<Triangle>* frame : {&m_fresh, &m_kept}) {
        if (triangle < frame->size() && (*frame)[triangle].window)
            return (*frame)[triangle].window;
    }
    return nullptr;
}

std::string KeptFrameCheck::describe(size_t triangle) const
{
    // The index may lie past the end of the shorter list, where that side drew nothing. The bounds
    // are those of the corners as queued, without the triangle's model view.
    const auto side = [triangle](const std::vector<Triangle>& frame) -> std::string {
        if (triangle >= frame.size())
            return "nothing";
        const Triangle& drawn = frame[triangle];
        Bounds bounds;
        for (const UiRenderer::Vertex& corner : drawn.corners)
            bounds.include(corner.position);
        return strformat("at %s on a %dx%d texture", describeBounds(bounds), drawn.texture->width(),
                         drawn.texture->height());
    };
    return strformat("drawn from what was kept, two frames in a row differ from the same drawn afresh; at triangle %d "
                     "of %d, afresh: %s; kept: %s",
                     static_cast<int>(triangle), static_cast<int>(m_fresh.size()), side(m_fresh), side(m_kept));
}
