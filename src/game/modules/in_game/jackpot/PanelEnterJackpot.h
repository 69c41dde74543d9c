#pragma once

#include "game/custom_controls/SoundPanel.h"

class Label;
class PanelJackpotList;
class Picture;

/// What the jackpot room shows in place of the cards on offer: the pool, its latest winners and the price of a round.
/// It raises `PanelCardInfoEvent::EVENT_CLICK_BUY_CARD` when a round has been asked for.
class PanelEnterJackpot : public SoundPanel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelEnterJackpot>(); }
    void setupUi();

private:
    void updateTickets();
    void onBtnPlayClicked();
    /// The tickets are won in the red gem adventure.
    static void onBtnGetTicketClicked();

    PanelJackpotList* m_PanelJackpotLst = nullptr;
    Label* m_LblNeedTickets = nullptr;
    Picture* m_PicTicketType = nullptr;
    Label* m_LblTotalJackpots = nullptr;
    Label* m_LblHasTickets = nullptr;
};
