#pragma once

#include "game/modules/recharge/HandlerRecharge.h"
#include "ui/widgets/Button.h"

class Picture;

/// One offer of gems in the shop. A tap starts its purchase at once: the store asks for the confirmation.
class PanelRechargeItem : public Button {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRechargeItem>(); }

    /// The place in the list; later offers show more gems.
    void setIndex(int32_t index);
    void setRechargeInfo(const HandlerRecharge::Offer& offer);
    void updateFirstChargeBonus();

private:
    void strikeThroughOldAmount();

    Picture* m_PicPercent = nullptr;
    Label* m_LblPercent = nullptr;
    Label* m_LblCoinsFinal = nullptr;
    Label* m_LblMoney = nullptr;
    Picture* m_PicHot = nullptr;
    Label* m_LblCoin = nullptr;
    Picture* m_PicLine = nullptr;
    IWindow* m_PanelAdditional = nullptr;
    Label* m_LblAdditional = nullptr;
    Picture* m_PicCash = nullptr;
    IWindow* m_PanelAlign = nullptr;

    std::string m_productId;
    int64_t m_finalAmount = 0;
};
