#pragma once

#include "game/effects/HeldClip.h"
#include "game/utils/CountDownUtil.h"
#include "ui/Geometry.h"

#include <memory>
#include <vector>

class Panel;
class Picture;

/// The fuse above a scratch card. It burns from left to right over the round's events, with a bomb for each of them.
class ScratchFuse : public IEventDispatcher {
public:
    static constexpr float BMOB_SCALE = 0.78f;

    /// Binds the children of `track`, which must outlive it.
    explicit ScratchFuse(Panel& track);
    ~ScratchFuse() override;

    /// Unburnt.
    void reset() { setPrimacordProgress(0); }
    /// Sets the bombs and lights the fuse.
    void light(int32_t themeResId);
    /// Stops the burning where it is.
    void putOut();

    /// The bomb of an event, counted from 1; null when there is none.
    [[nodiscard]] Picture* getEventIcon(int32_t event) const;
    /// The flash of that bomb.
    void onPlayBoomMovieClip(int32_t event);

private:
    void setupEventIcons();
    void createFireParticle(int32_t themeResId);
    void destoryFireParticle();
    void startEventCountDown();
    void stopEventCountDown();
    void setPrimacordProgress(float progress);

    Panel& m_PanelEventIcons;
    std::unique_ptr<Picture> m_PicEventIconTemplate;
    Picture* m_PicPrimacordBurn;
    Picture* m_PicPrimacordScorch;
    Panel* m_PanelFire;
    float m_fireY;

    std::vector<Picture*> m_bombs;
    HeldClip m_fire;
    CountDownUtil m_countDown;
};
