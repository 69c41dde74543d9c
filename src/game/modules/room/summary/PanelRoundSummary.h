#pragma once

#include "game/modules/room/summary/SummaryPlayAct.h"
#include "ui/Panel.h"

#include <array>

class Button;
class PanelExpNodeDisplay;
class PanelTotalSummary;
class Picture;

/// The page that shows what the round itself has earned. The experience bar fills, the gains move over to the totals,
/// and the player's "continue" raises PanelCardInfoEvent::EVENT_CLICK_BUTTON once the totals have flown.
class PanelRoundSummary : public Panel {
public:
    bool postAttachedFromXml() override;
    void setTotalSummary(PanelTotalSummary* totals) { m_totals = totals; }

    void playSummary();
    /// Drops whatever is still to come.
    void stop();

protected:
    /// It draws as a panel does: the gains come through their labels.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRoundSummary>(); }

private:
    struct Gain {
        Picture* icon = nullptr;
        SummaryPlayAct counter;
        int64_t amount = 0;
    };

    void bindGain(Gain& gain, std::string_view panel, std::string_view label, std::string_view icon);
    void reset();
    void fillBar();
    void handOverGains();
    void showContinue(bool shown);

    void onLevelUp();
    void onBarFilled();
    void onContinueClicked();

    PanelExpNodeDisplay* m_PanelExp = nullptr;
    Button* m_BtnMask = nullptr;
    Button* m_BtnContinue = nullptr;
    PanelTotalSummary* m_totals = nullptr;

    Gain m_coins;
    Gain m_cash;
    Gain m_exp;
    bool m_barFilling = false;
    ProtectedActionHandle m_nextStep{this};
};
