#pragma once

#include "game/custom_controls/DialogBase.h"

#include <array>

class PanelExchangeItem;

/// Up to three fixed exchanges between gems and coins, those that buy coins first. A refusal leads to the shop.
class DialogExchangeCurrency : public DialogBase, public SharedWindow<DialogExchangeCurrency> {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogExchangeCurrency>(); }
    DialogExchangeCurrency() : DialogBase("ui/huds/1280x720/dialogExchangeCurrency.xml") {}

protected:
    bool onInitialized() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    void updateList();
    void enableButtons(bool enable);
    void onExchangeRequested();
    void onExchangeFailed();

    std::array<PanelExchangeItem*, 3> m_rows{};
};
