#pragma once

#include "game/effects/HeldClip.h"
#include "ui/Panel.h"

class Label;

/// The page that shows what a bingo pays in the current room, and how one is made.
class PanelPayOut : public Panel {
public:
    bool postAttachedFromXml() override;
    void onEnterPanel() override;
    void onExitPanel() override { m_ruleClip.release(); }

    void updatePayOut();

protected:
    /// It draws as a panel does: what it shows is its children, the clip included.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelPayOut>(); }

private:
    void updateRule();

    Label* m_LblCashReward = nullptr;
    Label* m_LblCoinReward = nullptr;
    Label* m_LblExpReward = nullptr;
    IWindow* m_PicRule = nullptr;
    Label* m_LblRule = nullptr;
    IWindow* m_PicRule9Grid = nullptr;
    IWindow* m_LblRule9Grid = nullptr;
    HeldClip m_ruleClip;
};
