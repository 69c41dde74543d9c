#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "game/modules/recharge/HandlerRecharge.h"

class Label;

/// One offer of membership: its days, the coins that come with it, and a button that buys it.
class PanelStarBenefit : public SoundPanel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelStarBenefit>(); }
    bool postAttachedFromXml() override;

    /// The button does nothing for an offer without a product id.
    void setRechargeOrderInfo(const HandlerRecharge::Offer& offer);

private:
    void onBuyClicked();

    Label* m_LblDays = nullptr;
    Label* m_LblFree = nullptr;
    Label* m_LblPrice = nullptr;
    std::string m_productId;
};
