#pragma once

#include "base/Host.h"

#include <string>

namespace desktop {

/// One line of text being edited, under the rules of an input dialog's request.
class TextEntry {
public:
    explicit TextEntry(const InputDialogRequest& request);

    /// Inserts at the caret what the mode allows and there is room for.
    void insert(std::string_view text);
    void eraseBefore();
    void eraseAfter();
    /// Stops at either end.
    void moveCaret(int characters);

    std::string text() const;
    /// What may be shown: bullets for a password.
    std::u32string shownText() const;
    size_t caret() const { return m_caret; }

private:
    bool accepts(char32_t character) const;

    InputDialogRequest m_rules;
    std::u32string m_text;
    size_t m_caret;
};

}  // namespace desktop
