#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

class Label;

/// Announces that the servers are down. However it is closed, its listener hears YES once it has left the screen.
class MsgboxMaintain : public MsgBoxBase, public SharedWindow<MsgboxMaintain> {
public:
    MsgboxMaintain() : MsgBoxBase("ui/huds/1280x720/MsgBoxMainTain.xml") {}

    void setupUi(const std::string& title, const std::string& message);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgboxMaintain>(); }
    bool onInitialized() override;
    void onClose() override { notifyEvent(MsgBoxEvent::BUTTON::YES); }

private:
    Label* m_LblTitle = nullptr;
    Label* m_LblMessage = nullptr;
};
