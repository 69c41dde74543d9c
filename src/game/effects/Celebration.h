#pragma once

#include "engine/ParticleSystem.h"
#include "game/effects/Effect.h"

#include <vector>

class MovieClipParticle;
class PanelMaskParticle;

/// What the win celebrations share: fountains of stars and coins. A celebration is made once, which is slow, and
/// played for every win; playing it while it shows starts it afresh.
class Celebration : public Effect {
public:
    /// Takes it off its host at once.
    void stop() { finish(); }

protected:
    engine::ParticleSystem& addStars(std::string_view file, Point position);
    /// Three fountains, one for each kind of coin.
    void addCoinFires(std::string_view file, Point position);

    /// Attaches to `host` and starts all fountains.
    void open(IWindow* host);
    /// Stops the fountains, and leaves when what is in the air has fallen.
    void windDown();
    void fadeFountains(float seconds);
    void onDetached() override;

    /// Logs, by `format`, how long `build` takes.
    static void timed(std::string_view format, const std::function<void()>& build);

private:
    void addFountain(const engine::Ref<engine::ParticleSystem>& fountain, Point position);

    std::vector<engine::Ref<engine::ParticleSystem>> m_fountains;
};

/// A celebration with fountains at both edges of the screen and clips in the middle, shown on the mask panel.
class EdgeCelebration : public Celebration {
public:
    static constexpr Point PARTICLE_OFFSET_LEFT{0, 100};
    static constexpr Point PARTICLE_OFFSET_RIGHT{1280, 100};

protected:
    static constexpr float kMainShowDelay = 0.3f;
    static constexpr Point kTitleOffset{0, 30};

    /// `offset` is from the middle of the screen. Null when the clip is missing.
    MovieClipParticle* addClip(const std::string& file, Point offset = {});
    void openOn(PanelMaskParticle* mask, int maskStyle);
    void setMaskVisible(bool visible) const;
    void hideClips();
    /// Does nothing for null.
    static void playClip(MovieClipParticle* clip, int movement, int loops);

private:
    std::vector<MovieClipParticle*> m_clips;
};
