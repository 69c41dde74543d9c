/*
 * Adds up frames and their time, and rewrites its text once at least half a second has passed, so
 * the rate is an average: 30 frames in 0.5 s show as 60.0 fps. The draw count is that of the
 * latest frame alone.
 */
#include "engine/FrameRateDisplay.h"

#include "base/Format.h"
#include "engine/Graphics.h"

namespace engine {
namespace {

constexpr float kRefreshSeconds = 0.5f;

}  // namespace

FrameRateDisplay::FrameRateDisplay() : TextNode("", {.size = 20, .bold = true})
{
    setAnchor({0, 0});
    setPosition({8, 4});
}

void FrameRateDisplay::update(float dt)
{
    m_elapsed += dt;
    ++m_frames;
    if (m_elapsed < kRefreshSeconds)
        return;
    setText(strformat("%.1f fps, %u draws", static_cast<float>(m_frames) / m_elapsed,
                      Graphics::getInstance().drawCallCount()));
    m_elapsed = 0;
    m_frames = 0;
}

}  // namespace engine
