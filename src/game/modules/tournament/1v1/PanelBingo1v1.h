#pragma once

#include "game/modules/in_game/PanelBingo.h"

/// The duel's card, on which no false bingo can be called.
class PanelBingo1v1 : public PanelBingo {
public:
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }

    void reset() override
    {
        PanelBingo::reset();
        m_BtnBingo->setEnable(false);
    }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingo1v1>(); }

private:
    void onRespondButtonLotteryMarkEnd(ButtonLottery*) override
    {
        m_BtnBingo->setEnable(HandlerGame::getInstance().CheckBingo(getCardIndex()));
    }
};
