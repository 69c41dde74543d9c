#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/SharedWindow.h"

class PanelCommonRewardLst;

/// Says that a machine has broken down, shows what it dug up, and leads to its page. Set it up after `show`.
class DialogRepairParts : public DialogBase, public SharedWindow<DialogRepairParts> {
public:
    DialogRepairParts() : DialogBase("ui/huds/1280x720/dialogRepairParts.xml") {}

    void setupUi(int32_t machineId);

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogRepairParts>(); }
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    void onRepairClicked();

    PanelCommonRewardLst* m_PanelRewards = nullptr;
};
