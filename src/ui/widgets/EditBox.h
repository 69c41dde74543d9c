#pragma once

#include "ui/widgets/Label.h"
#include "ui/widgets/TextEntry.h"

/// One line of text that the player edits in the platform's input dialog. It shows a hint while it is empty, and
/// asterisks when it holds a password.
class EditBox : public Label, public TextEntry {
public:
    bool setText(std::string_view text) override;
    /// What was entered, whatever is shown.
    [[nodiscard]] const std::string& getText() const override { return m_entered; }

    void setTips(std::string_view tips);
    [[nodiscard]] const std::string& getTips() const { return m_tips; }

    bool setEditBoxState(uint32_t bits, bool on) override;

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<EditBox>(); }
    void onChar(const std::string& text) override;
    void onTouchEnd(Point point) override;

private:
    void updateLabelText();

    std::string m_tips;
    std::string m_entered;
};
