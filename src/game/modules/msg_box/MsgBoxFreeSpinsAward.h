#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;

/// Sums up a run of free spins.
class MsgBoxFreeSpinsAward : public MsgBoxBase, public SharedWindow<MsgBoxFreeSpinsAward> {
public:
    MsgBoxFreeSpinsAward();

    /// For a run that won nothing.
    void setupUi();
    void setupUi(int32_t spins, int64_t coins);

    /// From being shown until it is ended, so already false when its listener is told.
    [[nodiscard]] bool isInStage() const { return isShow(); }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxFreeSpinsAward>(); }
    bool onInitialized() override;
    void onShow() override;

private:
    void showCase(const char* title, bool won);
    void onBackToGameClicked();

    Label* m_LblTitle = nullptr;
    Panel* m_PanelAward = nullptr;
    Label* m_LbFreeTime = nullptr;
    Label* m_LbFreeSpinBonus = nullptr;
    Panel* m_PanelNoAward = nullptr;
    Label* m_LbNoAwardDes = nullptr;
};
