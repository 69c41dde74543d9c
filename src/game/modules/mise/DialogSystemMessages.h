#pragma once

#include "game/custom_controls/DialogBase.h"

#include <vector>

class DynamicallyScrollContainer;
class PanelOneSystemMessage;

/// Every system message of this run of the game, oldest first. It collects them while it is closed too.
class DialogSystemMessages : public DialogBase, public SharedWindow<DialogSystemMessages> {
public:
    DialogSystemMessages() : DialogBase("ui/huds/1280x720/system_messages.xml") {}

    bool onCreated();

    void addMessage(const std::string& text);
    /// Puts the message after `index` into the announcement dialog; the first follows the last.
    void getNextMessage(int index) const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogSystemMessages>(); }
    bool onInitialized() override;

private:
    DynamicallyScrollContainer* m_ScrollContainer1 = nullptr;
    LayoutXml m_rowXml;
    std::vector<PanelOneSystemMessage*> m_rows;
};
