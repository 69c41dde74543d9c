#pragma once

#include "game/effects/MovieClipParticle.h"

/// The curtain that closes and opens round a switch to or from a mini game; its movements are "play" and "over".
class CutSceneParticle final : public MovieClipParticle, public InstanceCounted<CutSceneParticle> {
public:
    using InstanceCounted<CutSceneParticle>::m_TotalInst;

    /// When the curtain hides the whole screen, in seconds.
    static constexpr float kCoveredTime = 0.83f;

    /// Without a host it plays nothing. Null when the clip cannot be loaded.
    static engine::Ref<CutSceneParticle> create(IWindow* host, std::string_view movement);

    void update(float dt) override;

private:
    CutSceneParticle() = default;

    float m_elapsed = 0;
    int m_framesToHold = 4;
};
