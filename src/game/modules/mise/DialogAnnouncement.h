#pragma once

#include "game/custom_controls/DialogBase.h"

class Label;

/// One system message at a time, with a button for the next.
class DialogAnnouncement : public DialogBase, public SharedWindow<DialogAnnouncement> {
public:
    DialogAnnouncement() : DialogBase("ui/huds/1280x720/Announcement.xml") {}

    bool onCreated();
    /// `index` is the message's place in `DialogSystemMessages`.
    void setupUI(int index, const std::string& text);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogAnnouncement>(); }
    bool onInitialized() override;

private:
    Label* m_LblContent = nullptr;
    int m_index = 0;
};
