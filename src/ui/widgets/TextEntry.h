#pragma once

#include "ui/BitFlags.h"

#include <functional>
#include <string>

class IWindow;

/// What the windows that one types into have in common: the kind of text they take, and the platform's input dialog.
class TextEntry {
public:
    static constexpr uint32_t EDITBOX_STATE_PASSWORD = 1;
    static constexpr uint32_t EDITBOX_STATE_EMAIL = 2;
    static constexpr uint32_t EDITBOX_STATE_NUMERIC = 4;

    static constexpr int kMaxLength = 128;

    /// Returns whether any bit changed.
    virtual bool setEditBoxState(uint32_t bits, bool on) { return m_editBoxState.set(bits, on); }
    [[nodiscard]] bool checkEditBoxState(uint32_t bits) const { return m_editBoxState.has(bits); }
    /// What the input dialog accepts.
    void setMaxLength(int length) { m_maxLength = length; }

protected:
    ~TextEntry() = default;

    /// Focuses `box` and opens the dialog. `onEntered` is dropped when the box is gone by the time the dialog closes.
    void openInputDialog(IWindow& box, const std::string& title, const std::string& text,
                         std::function<void(const std::string&)> onEntered) const;
    static void closeKeyboard();

private:
    BitFlags m_editBoxState;
    int m_maxLength = kMaxLength;
};
