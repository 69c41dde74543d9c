#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"
#include "ui/action/ProtectedAction.h"

#include <deque>

class PanelNumber;

/// Celebrates a new level. Each showing takes the oldest level that is waiting.
class MsgBoxLevelUp : public MsgBoxBase, public SharedWindow<MsgBoxLevelUp> {
public:
    MsgBoxLevelUp() : MsgBoxBase("ui/huds/1280x720/MsgBoxLevelUp.xml", MSGBOX_TYPE::LEVEL_UP) {}

    /// Adds a level for a later showing; queue the box once for each.
    void setupUi(int32_t level) { m_pendingLevels.push_back(level); }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxLevelUp>(); }
    bool onInitialized() override;
    void onShow() override;
    void onClose() override;

private:
    void playShowAct();
    void showNumber(bool shown);

    IWindow* m_PicBg = nullptr;
    IWindow* m_PicLevelTitle = nullptr;
    IWindow* m_PicLevelTitleMask = nullptr;
    PanelNumber* m_PanelLevelUp = nullptr;
    std::deque<int32_t> m_pendingLevels;
    ProtectedActionHandle m_showAct{this};
};
