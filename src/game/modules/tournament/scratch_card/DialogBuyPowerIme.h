#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/SharedWindow.h"

class Label;
class PanelCommonRewadItem;

/// Sells the power that plays of the scratch-card tournament cost.
class DialogBuyPowerIme : public DialogBase, public SharedWindow<DialogBuyPowerIme> {
public:
    DialogBuyPowerIme() : DialogBase("ui/huds/1280x720/dialogBuyPowerIme.xml") {}

    /// Shows the shared dialog with the present offer.
    static void open();
    void setupUi();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogBuyPowerIme>(); }

private:
    bool onInitialized() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }
    void onBuyClicked();

    PanelCommonRewadItem* m_RwardItem = nullptr;
    Label* m_LblCount = nullptr;
};
