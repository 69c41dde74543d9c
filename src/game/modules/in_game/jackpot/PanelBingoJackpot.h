#pragma once

#include "game/modules/in_game/PanelBingo.h"

class ProgressBarH;

/// A card of the jackpot room. The first is the jackpot card: only its top row is in play, and each daub of it wins
/// the next of five boxes along a bar. The others are classic cards.
class PanelBingoJackpot : public PanelBingo {
public:
    static constexpr float DEFAULT_SCALE_BOX = 0.7f;

    PanelBingoJackpot();
    ~PanelBingoJackpot() override;

    bool postAttachedFromXml() override;
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }
    void reset() override;
    void releaseParticle() override;

    [[nodiscard]] bool isJackpotCard() const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoJackpot>(); }
    void initCenterLottery() override;
    void onInitCardIndex() override;
    bool isSkipClick(int32_t row, int32_t /*col*/) override { return isJackpotCard() && row != 0; }
    void onRespondButtonLotteryMarkEnd(ButtonLottery* cell) override;
    [[nodiscard]] std::string getBingoMcPath() const override;
    engine::Ref<MovieClipParticle> createFireWorkMc() override;
    [[nodiscard]] int32_t getBingoType() const override { return isJackpotCard() ? 1 : 0; }

private:
    struct Box {
        Picture* picture;
        Picture* check;
        ActionHandle act;
    };

    /// Null outside the five boxes.
    [[nodiscard]] Picture* getPicBox(size_t index) const;
    void showCheck(size_t index, bool show);
    void playGetBoxAct(size_t index);
    void onSetProgress(float progress);
    void onShowJackpotCheck(size_t index);
    void onRemoveBonusIcon(size_t index);

    Picture* m_PicJackpot = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    std::vector<Box> m_boxes;
    size_t m_boxesWon = 0;
    engine::Ref<MovieClipParticle> m_fireworks;
};
