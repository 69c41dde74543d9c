#pragma once

#include "ui/Panel.h"

class Label;
class Picture;

/// A bingo room in which something drops, with the way there or the level at which it opens.
class PanelThemeItem : public Panel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelThemeItem>(); }
    bool postAttachedFromXml() override;
    void setThemeId(int32_t roomId);

private:
    void updateLockState();
    void onGoClicked() const;

    Picture* m_PicTheme = nullptr;
    Label* m_LblName = nullptr;
    Label* m_LblLock = nullptr;
    IWindow* m_BtnGo = nullptr;
    int32_t m_roomId = 0;
};
