#pragma once

#include "game/custom_controls/RowPool.h"
#include "game/custom_controls/SharedWindow.h"
#include "game/effects/HeldClip.h"
#include "game/modules/recharge/PanelRechargeItem.h"
#include "ui/Panel.h"

class PictureCoin;
class ScrollContainer;

/// The shop: a grid of gem offers, which is fetched anew at each visit, and the ways to the star membership, the offer
/// wall, the exchange and the live chat. When the fetch fails, the spinner turns until the next visit.
class PanelRecharge : public Panel, public SharedWindow<PanelRecharge> {
public:
    bool onCreated();
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRecharge>(); }

    void onEnterScreen();
    void onExitScreen();
    static void exitRecharge();

protected:
    bool onKeyPressed(KEY_CODE code) override;

private:
    void bindGrid();
    void bindButtons();
    void fillList();
    void updateBonusTip();
    void updateCash();
    void setLoading(bool loading);

    ScrollContainer* m_ScrollContainer = nullptr;
    Picture* m_PicLoading = nullptr;
    PictureCoin* m_PicCash = nullptr;
    Label* m_LblCash = nullptr;
    Panel* m_PanelFirstChargeBonusTip = nullptr;

    RowPool<PanelRechargeItem> m_items;
    Point m_gridOrigin;
    Size m_gridStep;
    int64_t m_shownCash = 0;
    HeldClip m_spinner;
};
