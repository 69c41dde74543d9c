#pragma once

#include "ui/Panel.h"
#include "ui/action/ProtectedAction.h"

class PanelBingoRankInfo;

/// The page of the round's bingos. A second after they have all become stars it raises
/// PanelCardInfoEvent::EVENT_CLICK_BUTTON.
class PanelBingoSummary : public Panel {
public:
    bool postAttachedFromXml() override;

    void setupUi();
    /// Drops whatever is still to come.
    void stop();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoSummary>(); }

private:
    void onStarsCounted();

    PanelBingoRankInfo* m_PanelRankInfo = nullptr;
    ProtectedActionHandle m_moveOn{this};
};
