#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;

/// Shows what the player was paid back for a round that a lost connection cut short.
class MsgBoxDisconnectCompensate : public MsgBoxBase, public SharedWindow<MsgBoxDisconnectCompensate> {
public:
    MsgBoxDisconnectCompensate()
        : MsgBoxBase("ui/huds/1280x720/MsgBoxDisconnectCompensate.xml", MSGBOX_TYPE::COMPENSATION)
    {}

    void setupUi(int32_t amount);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxDisconnectCompensate>(); }
    bool onInitialized() override;

private:
    Label* m_LblValue = nullptr;
};
