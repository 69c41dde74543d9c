#pragma once

#include "game/effects/Effect.h"

/// Stamps the picture of a title on the screen, shakes a window as it lands, and fades. It stays on its host until
/// that removes it.
class ScreenTextParticle final : public Effect, public InstanceCounted<ScreenTextParticle> {
public:
    /// `offset` is from the middle of the screen. The title stays for 2 s, or with `shortShow` for 0.5 s.
    static engine::Ref<ScreenTextParticle> create(IWindow* host, IWindow* shakeWindow, const std::string& pictureFile,
                                                  Point offset, bool shortShow);

    void update(float dt) override;

private:
    ScreenTextParticle() = default;

    void land(const std::string& pictureFile);
    void endShake();
    void onDetached() override;

    WeakRef<IWindow> m_shaken;
    Point m_restingPosition;
    int m_shakeFramesLeft = 7;
};
