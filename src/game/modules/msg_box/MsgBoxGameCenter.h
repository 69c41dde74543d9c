#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

/// A fixed notice about signing in with Game Center. All of it is in its layout.
class MsgBoxGameCenter : public MsgBoxBase, public SharedWindow<MsgBoxGameCenter> {
public:
    MsgBoxGameCenter() : MsgBoxBase("ui/huds/1280x720/MsgBoxGameCenter.xml") {}

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxGameCenter>(); }
};
