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

private:
    void onRespondButtonLotteryMarkEnd(ButtonLottery*) override
    {
        m_BtnBingo->setEnable(HandlerGame::getInstance().CheckBingo(getCardIndex()));
    }
};
