#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;

/// Tells what a mini game has won, and leads back to the bingo room or the slot machine.
class MsgBoxBonusGameAward : public MsgBoxBase, public SharedWindow<MsgBoxBonusGameAward> {
public:
    MsgBoxBonusGameAward() : MsgBoxBase("ui/huds/1280x720/MsgBoxBonusGameAward.xml") {}

    /// After a slot machine's game the win is `value` times `amount`; after a bingo room's it is `value` itself.
    void setupUi(int32_t value, int64_t amount);
    [[nodiscard]] bool isInStage() const { return m_inStage; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxBonusGameAward>(); }
    bool onInitialized() override;
    void onShow() override { m_inStage = true; }
    void onClose() override;
    bool onKeyPressed(KEY_CODE code) override;

private:
    Label* m_LblOkBtn = nullptr;
    Panel* m_PanelContent = nullptr;
    Label* m_LbTotalBonusCoins = nullptr;
    Panel* m_PanelSlotContent = nullptr;
    Label* m_LbSlotTotalBonusCoins = nullptr;
    Label* m_LbSlotBonusFormula = nullptr;
    bool m_inStage = false;
};
