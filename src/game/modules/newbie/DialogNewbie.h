#pragma once

#include "game/custom_controls/DialogBase.h"

/// Asks a new player whether to play the guide's round. Closing it is a refusal.
class DialogNewbie : public DialogBase, public SharedWindow<DialogNewbie> {
public:
    DialogNewbie() : DialogBase("ui/huds/1280x720/DialogNewbie.xml") {}

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogNewbie>(); }

private:
    bool onInitialized() override;
    void onBtnCloseClicked() override { answer(false); }

    void answer(bool accepted);
};
