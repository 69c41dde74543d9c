#pragma once

#include "game/modules/mise/HandlerMise.h"
#include "ui/Panel.h"

class Button;

/// One page of the activity dialog.
class PanelActivityItem : public Panel {
public:
    bool postAttachedFromXml() override;

    /// With a go action of 0 the page has no button.
    void setData(const HandlerMise::ACTIVITY_tag& activity, int32_t goAction);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelActivityItem>(); }

private:
    void onBtnGoClicked() const;

    IWindow* m_PanelTip = nullptr;
    Button* m_BtnGo = nullptr;
    int32_t m_goAction = 0;
};
