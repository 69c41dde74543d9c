#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;

/// Thanks the player for a purchase: the gems bought and, beside them, any bonus.
class MsgBoxRechargeNotify : public MsgBoxBase, public SharedWindow<MsgBoxRechargeNotify> {
public:
    MsgBoxRechargeNotify() : MsgBoxBase("ui/huds/1280x720/MsgBoxRechargeNotify.xml") {}

    void setupUi(int64_t amount, int64_t bonus);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxRechargeNotify>(); }
    bool onInitialized() override;

private:
    IWindow* m_PicRechargeNormal = nullptr;
    IWindow* m_PicRechargePresent = nullptr;
    IWindow* m_LblFirstRechargeNotify = nullptr;
    Label* m_LblNormal = nullptr;
    Label* m_LblPresent = nullptr;
    Point m_positionBesideBonus;
};
