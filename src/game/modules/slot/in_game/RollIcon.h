#pragma once

#include "ui/widgets/Picture.h"

#include <cstdint>
#include <string>

class MovieClipParticle;

/// The picture of one slot icon, or of a boost on the boost shop's rollers.
class RollIcon : public Picture {
public:
    RollIcon();
    ~RollIcon() override;

    void setIcon(int32_t themeId, int32_t iconId);
    void setIcon(int32_t boostId);
    int32_t getIconId() const { return m_iconId; }
    /// Empty for an icon that has no picture.
    static std::string getIconPieceInfo(int32_t themeId, int32_t iconId);

    /// A gleam that crosses the icon again and again.
    void playSweepAnimation(bool on);

protected:
    /// It draws as a picture does.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<RollIcon>(); }

private:
    int32_t m_boostId = 0;
    int32_t m_themeId = 0;
    int32_t m_iconId = 0;
    engine::Ref<MovieClipParticle> m_sweep;
};
