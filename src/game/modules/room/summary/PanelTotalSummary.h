#pragma once

#include "game/modules/room/summary/SummaryPlayAct.h"
#include "ui/Panel.h"

#include <array>

class Picture;

/// Adds up what the pages after a round hand over, and at the end flies it into the top bar and the boost button.
/// Until then it has those show the totals from before the round.
class PanelTotalSummary : public Panel {
public:
    enum class GAIN { COINS, CASH, EXP, BOOSTS };

    bool postAttachedFromXml() override;

    /// Starts from nothing, for the round that has just ended.
    void setupUi();
    /// Holds back all that the round's summary record has now.
    void holdBackRewards();
    /// One amount of a hand-over, and the picture whose copy flies here with it, or null.
    struct Gain {
        int64_t amount = 0;
        const Picture* source = nullptr;
    };
    /// Counts one hand-over in, by GAIN, once the copies of its pictures have flown here.
    void addSummary(const std::array<Gain, 4>& gains);
    /// Returns whether anything flies.
    bool playTotalSummary();
    /// Shows the true totals at once, unless they are on their way already.
    void releaseRewards();

protected:
    /// It draws as a panel does: the totals come through their labels.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelTotalSummary>(); }

private:
    struct Total {
        Picture* icon = nullptr;
        SummaryPlayAct counter;
        int64_t amount = 0;
    };

    Total& getTotal(GAIN gain) { return m_totals[static_cast<size_t>(gain)]; }
    void bindTotal(GAIN gain, std::string_view panel, std::string_view label, std::string_view icon);
    void flyIn(const Picture& source, const Picture& target);
    void flyBoostsOut(int32_t boosts);

    std::array<Total, 4> m_totals;
    bool m_holdingBack = false;
};
