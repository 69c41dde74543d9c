#pragma once

#include "game/modules/in_game/ButtonLottery.h"

/// A cell under foil: a daub scratches it away, and leaves no mark.
class ButtonLotteryScartchCard : public ButtonLottery {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ButtonLotteryScartchCard>(); }
    [[nodiscard]] std::unique_ptr<ButtonLottery> clone() const override { return cloneWindow(*this); }
    void reset() override;
    void onBeginMark() override;

    /// Shows the event's mark, unless the cell has been daubed.
    void setScratchEvent();
    void fadeOutBg();
    [[nodiscard]] Point getPicEventPos() const;
    [[nodiscard]] Picture* getPicBg() const { return m_PicBg; }
    [[nodiscard]] Picture* getPicScratchEvent() const { return m_PicScratchEvent; }

private:
    void onEndMark() override;
    [[nodiscard]] bool isSkipSuccessMarkAct() const override { return true; }
    [[nodiscard]] bool isMarkShowNum() const override { return true; }

    Picture* m_PicScratchEvent = nullptr;
    ActionHandle m_foilFade{this};
    ActionHandle m_numberFade{this};
};
