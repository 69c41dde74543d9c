#pragma once

#include "game/custom_controls/DialogBase.h"

class PanelEarnCoinItem;

/// Introduces the tasks with the one that any round advances.
class DialogNewbieTask : public DialogBase, public SharedWindow<DialogNewbieTask> {
public:
    DialogNewbieTask() : DialogBase("ui/huds/1280x720/DialogNewbieTask.xml") {}

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogNewbieTask>(); }

private:
    bool onInitialized() override;
    void onShow() override;
    void onClose() override;

    void onMoreClicked();

    PanelEarnCoinItem* m_PanelTemplate = nullptr;
};
