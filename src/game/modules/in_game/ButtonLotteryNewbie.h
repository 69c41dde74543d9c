#pragma once

#include "game/modules/in_game/BlinkingHint.h"
#include "game/modules/in_game/ButtonLottery.h"

/// A cell that the guide can point at until it is daubed.
class ButtonLotteryNewbie : public ButtonLottery {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] std::unique_ptr<ButtonLottery> clone() const override { return cloneWindow(*this); }
    void reset() override;
    void onBeginMark() override { showNewbieHint(false); }

    void showNewbieHint(bool show);

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ButtonLotteryNewbie>(); }

private:
    BlinkingHint m_hint;
};
