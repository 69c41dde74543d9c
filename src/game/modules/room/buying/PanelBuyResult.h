#pragma once

#include "ui/Panel.h"

#include <cstdint>

class Label;
class Picture;

/// The page that shows the cards bought, and the room's tips in turn while the player waits for the round.
class PanelBuyResult : public Panel {
public:
    bool postAttachedFromXml() override;
    void onEnterPanel() override { startRandomTips(true); }
    void onExitPanel() override { startRandomTips(false); }

    void setupUi();

protected:
    /// It draws as a panel does: the tips come through their label.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBuyResult>(); }

private:
    void startRandomTips(bool on);
    void updateRandomTip();

    Label* m_LblTips = nullptr;
    Label* m_LblBuyCards = nullptr;
    Picture* m_PicBuyCard = nullptr;
    int32_t m_tipTimerId = 0;
};
