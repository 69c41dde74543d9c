#pragma once

#include "ui/Panel.h"

#include <string>

class Label;

/// One row of the list of system messages.
class PanelOneSystemMessage : public Panel {
public:
    bool postAttachedFromXml() override;

    void setData(int index, const std::string& text);
    /// Puts the message into the announcement dialog, without opening that.
    void showData() const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelOneSystemMessage>(); }

private:
    Label* m_LblMessage = nullptr;
    int m_index = 0;
};
