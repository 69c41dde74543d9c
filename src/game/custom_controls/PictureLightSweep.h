#pragma once

#include "engine/Texture.h"
#include "ui/action/ActionHandle.h"
#include "ui/widgets/Picture.h"

/// A picture across which a light can sweep, within the picture's outline. Light positions are pixels from the
/// top-left corner of the drawn piece.
class PictureLightSweep : public Picture {
public:
    static constexpr const char* DEFAULT_LIGHT_TEXTURE = "particles/sweep_light.png";

    struct LIGHT_INFO_tag {
        std::string textureFile = DEFAULT_LIGHT_TEXTURE;  ///< Its border must be clear.
    };

    /// The shader, which all pictures share, is built at the first sweep after this.
    static bool initialize();
    static void terminate();

    void setLightInfo(LIGHT_INFO_tag info);
    void setLightPos(Point position) { m_lightPos = position; }
    Point getLightPos() const { return m_lightPos; }
    /// For those who move the light themselves.
    void setSweeping(bool sweeping) { m_sweeping = sweeping; }
    bool isSweeping() const { return m_sweeping; }

    /// Moves the light `loops` times (for ever when negative), with a `pause` after each pass.
    void startSweeping(Point from, Point to, float duration, int loops = 1, float pause = 0);
    void stopSweeping();

protected:
    void render(Point origin, IStyle::STATE state) override;

private:
    void renderLit(const Rect& rect, engine::Texture& picture, engine::Texture& light) const;

    LIGHT_INFO_tag m_lightInfo;
    engine::Ref<engine::Texture> m_lightTexture;
    Point m_lightPos;
    ActionHandle m_sweep{this};
    bool m_sweeping = false;
};
