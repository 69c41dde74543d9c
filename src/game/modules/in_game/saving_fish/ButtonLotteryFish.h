#pragma once

#include "game/effects/HeldClip.h"
#include "game/modules/in_game/ButtonLottery.h"

class TimeLine;

/// A cell of the fish card: a block of soil that, once dug out, can fill with water.
class ButtonLotteryFish : public ButtonLottery {
public:
    enum class FILL_WATER_FROM { LEFT = 0, RIGHT = 1, TOP = 2 };

    static constexpr const char* FILE_MC_WATER = "theme805/movie_clip/water.xml";

    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ButtonLotteryFish>(); }
    [[nodiscard]] std::unique_ptr<ButtonLottery> clone() const override { return cloneWindow(*this); }
    void reset() override;

    /// The cell counts as filled at once; the step lets the water run in.
    [[nodiscard]] engine::Ref<TimeLine> fillWithWater(FILL_WATER_FROM from);
    [[nodiscard]] bool isFilled() const { return m_filled; }
    /// Puts the water where its step would have left it.
    void settleWater();
    void playWaterMc();
    void disposeWaterMc();

private:
    void onWaterMcComplete();

    Picture* m_PicWater = nullptr;
    HeldClip m_splash;
    bool m_filled = false;
};
