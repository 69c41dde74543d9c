#pragma once

#include "game/custom_controls/SoundPanel.h"

#include <array>

class Button;
class Label;
class PictureFirstRecharge;

/// The event centre's page of the gift for a first purchase. It follows the server's word on the gift by itself.
class PanelFirstRecharge : public SoundPanel {
public:
    bool postAttachedFromXml() override;

    /// An empty list of gifts leaves the icons as they are.
    void updateRechargeGift();
    /// The button leads to the shop, then collects the gift, and then goes away.
    void updateRechargeState();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelFirstRecharge>(); }

private:
    void updateUi();
    void onRechargeClicked();

    Button* m_BtnRecharge = nullptr;
    Label* m_LblRecharge = nullptr;
    std::array<PictureFirstRecharge*, 3> m_gifts{};
};
