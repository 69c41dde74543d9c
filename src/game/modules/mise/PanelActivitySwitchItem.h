#pragma once

#include "ui/Panel.h"

#include <string>

class TabButton;

/// One tab of the activity dialog.
class PanelActivitySwitchItem : public Panel {
public:
    bool postAttachedFromXml() override;

    /// The tab starts switched off.
    void setData(int32_t activityId, const std::string& title, const std::string& icon);
    void switchTo(bool on);
    /// The light of an unread activity.
    void setGlowing(bool glowing);

    [[nodiscard]] int32_t getActivityId() const { return m_activityId; }
    [[nodiscard]] TabButton& getButton() const { return *m_TabBtnItem; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelActivitySwitchItem>(); }

private:
    TabButton* m_TabBtnItem = nullptr;
    IWindow* m_PicArrow = nullptr;
    int32_t m_activityId = 0;
};
