#pragma once

#include "game/custom_controls/DialogBase.h"

class PanelStarBenefit;
struct HandlerRechargeEvent;

/// Advertises the membership's special offer beside the usual one, which is crossed out. A purchase closes it.
class DialogSpecialGifts : public DialogBase, public SharedWindow<DialogSpecialGifts> {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogSpecialGifts>(); }
    DialogSpecialGifts() : DialogBase("ui/huds/1280x720/dialogSpecialGifts.xml") {}

protected:
    bool onInitialized() override;
    void onShow() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    void setLoading(bool loading);
    void onSaleList();
    void onBillingResponse(const HandlerRechargeEvent& event);

    PanelStarBenefit* m_PanelBenefitTemplate = nullptr;
    PanelStarBenefit* m_PanelOldTemplate = nullptr;
    IWindow* m_PicLoading = nullptr;
};
