#pragma once

#include "engine/TextNode.h"

namespace engine {

/// Shows the frames per second and the draw calls of a frame. Update it once a frame, after the scene was drawn.
class FrameRateDisplay final : public TextNode {
public:
    FrameRateDisplay();

    void update(float dt) override;

private:
    float m_elapsed = 0;
    int m_frames = 0;
};

}  // namespace engine
