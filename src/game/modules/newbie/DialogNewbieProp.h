#pragma once

#include "game/custom_controls/DialogBase.h"

/// Opens the lesson on boosts by leading to their shop. Closing it in any other way ends the lesson.
class DialogNewbieProp : public DialogBase, public SharedWindow<DialogNewbieProp> {
public:
    DialogNewbieProp() : DialogBase("ui/huds/1280x720/DialogNewbieProp.xml") {}

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogNewbieProp>(); }

private:
    bool onInitialized() override;
    void onShow() override { m_declined = true; }
    void onClose() override;

    bool m_declined = true;
};
