#pragma once

#include "game/effects/HeldClip.h"
#include "ui/Panel.h"
#include "ui/action/ProtectedAction.h"

#include <cstdint>

class Button;
class Label;

/// The page that offers to open the round's chests, all at once and for coins.
class PanelOpenBox : public Panel {
public:
    bool postAttachedFromXml() override;

    void setupUi();
    /// Closes the chest again; a request that has not gone out yet never does.
    void stop();

protected:
    /// It draws as a panel does: what it shows is its children, the clip included.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelOpenBox>(); }

private:
    bool canPay() const;
    void updateCoinState();
    void setOpening(bool opening);
    void onOpenAllClicked();

    Button* m_BtnOpenAll = nullptr;
    Button* m_BtnSkip = nullptr;
    Label* m_LblCost = nullptr;
    Label* m_LblTitle = nullptr;
    Label* m_LblBoxCount = nullptr;
    IWindow* m_PicBox3 = nullptr;
    IWindow* m_PanelClip = nullptr;

    int64_t m_cost = 0;
    HeldClip m_openingClip;
    ProtectedActionHandle m_request{this};
};
