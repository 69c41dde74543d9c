#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;

/// Tells the player that the account is locked, and whom to write to. The back key does not close it.
class MsgBoxAccountFreeze : public MsgBoxBase, public SharedWindow<MsgBoxAccountFreeze> {
public:
    MsgBoxAccountFreeze() : MsgBoxBase("ui/huds/1280x720/MsgBoxAccountFreeze.xml") {}

    void setupUi(int64_t playerId);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxAccountFreeze>(); }
    bool onInitialized() override;
    bool onKeyPressed(KEY_CODE code) override { return code == KEY_CODE::BACK; }

private:
    Label* m_LblUnlock = nullptr;
};
