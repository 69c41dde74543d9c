#pragma once

#include "game/modules/room/summary/SummaryPlayAct.h"
#include "protocol/Reward.h"
#include "ui/Panel.h"

#include <array>

class Label;
class PanelTotalSummary;
class Picture;

/// The page that shows what the chests held, hands it to the totals, and then moves on by itself.
class PanelBoxResult : public Panel {
public:
    bool postAttachedFromXml() override;
    void setTotalSummary(PanelTotalSummary* totals) { m_totals = totals; }

    /// Adds the chests to the round's summary record: call it once for each opening.
    void setupUi();
    void stop() { m_steps.cancel(); }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBoxResult>(); }

private:
    struct Slot {
        IWindow* panel = nullptr;
        Picture* icon = nullptr;
        Label* count = nullptr;
        SummaryPlayAct counter;
        _ST_REWARD reward;
    };

    void showRewards();
    void handOver();

    std::array<Slot, 3> m_slots;
    Label* m_LblTitle = nullptr;
    PanelTotalSummary* m_totals = nullptr;
    ProtectedActionHandle m_steps{this};
};
