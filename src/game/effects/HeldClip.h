#pragma once

#include "game/effects/MovieClipParticle.h"

#include <string>

/// A member that keeps one clip on a window until it is told to let go, or dies.
class HeldClip {
public:
    HeldClip() = default;
    HeldClip(const HeldClip&) = delete;
    HeldClip& operator=(const HeldClip&) = delete;
    ~HeldClip() { release(); }

    /// Replaces the clip. A clip that has played its `loops` stays on its last frame.
    void play(const std::string& file, IWindow* host, int loops = MovieClipParticle::kEndless, float scale = 1)
    {
        release();
        m_clip = MovieClipParticle::create(file);
        if (!m_clip)
            return;
        m_clip->setScale(scale);
        m_clip->bindToWindow(host, Effect::kFollowing);
        m_clip->play(0, loops > 1, loops);
    }

    /// Null when there is none.
    [[nodiscard]] MovieClipParticle* get() const { return m_clip.get(); }

    void release()
    {
        if (m_clip)
            m_clip->bindToWindow(nullptr);
        m_clip = nullptr;
    }

private:
    engine::Ref<MovieClipParticle> m_clip;
};
