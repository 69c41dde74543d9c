#pragma once

#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/in_game/saving_fish/ButtonLotteryFish.h"

/// The card with a stranded fish at its foot. Water comes in through the top row and runs sideways and down through
/// the daubed cells; a win floods the card and lets the fish swim. It has no free centre.
class PanelBingoSavingFish : public PanelBingo {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }
    void reset() override;
    void releaseParticle() override;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoSavingFish>(); }
    void initCenterLottery() override {}
    void onRespondButtonLotteryMarkEnd(ButtonLottery* daubed) override;
    void playWinAct() override;
    [[nodiscard]] std::string getMarkMcPath() const override { return "theme805/movie_clip/soil_bomb.xml"; }

private:
    using FROM = ButtonLotteryFish::FILL_WATER_FROM;

    /// Null outside the card.
    [[nodiscard]] ButtonLotteryFish* getCell(int32_t row, int32_t col) const;
    [[nodiscard]] std::optional<FROM> findWaterSource(int32_t row, int32_t col) const;
    void addBranch(TimeLine& flow, ButtonLotteryFish& cell, FROM from);
    /// Decides at once how far the water gets from a filled cell; the step shows it getting there.
    engine::Ref<TimeLine> onFillWithWater(ButtonLotteryFish& cell, FROM from);
    void finishFlow();

    void createDyingFishMc();
    void disposeDyingFishMc();
    void onDyingFishMcEnd();
    void onDyingFishScheduleUpdate();
    void createAliveFishMc();
    void disposeAliveFishMc();
    ActionPtr createActAliveFish();
    void onAliveFishCallback();

    Panel* m_PanelWater = nullptr;
    Panel* m_PanelAliveFish = nullptr;
    Panel* m_PanelDyingFish = nullptr;
    Picture* m_PicBottomMask = nullptr;  ///< Drawn by the layout alone.
    Point m_aliveFishHome;

    HeldClip m_dyingFish;
    HeldClip m_aliveFish;
    ActionHandle m_fishRest{this};
    ActionHandle m_rescue{this};
    TimeLineHandle m_flow{this};
};
