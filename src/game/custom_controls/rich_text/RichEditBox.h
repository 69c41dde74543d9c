#pragma once

#include "game/custom_controls/rich_text/RichLabel.h"
#include "ui/widgets/TextEntry.h"

#include <cstdint>
#include <string>
#include <vector>

class RichEditBoxParser;

/// A line of rich text that the player types. In the platform's input dialog an emoticon is its code in braces.
/// `getText` gives the markup that is shown, with everything typed escaped. What is typed after the last emoticon or
/// entered text stays a run of its own until an emoticon follows it.
class RichEditBox : public RichLabel, public TextEntry {
public:
    using Parser = RichEditBoxParser;

    /// A typed character or an emoticon counts one, entered text its UTF-16 code units, a link its length in bytes.
    void setTextLimitNum(size_t limit) { m_limit = limit; }
    /// A grey text that stands in for the content until the box is touched.
    void setInputTips(const std::string& tips);
    /// A text in front of the content.
    void setTextHead(const std::string& head);

    [[nodiscard]] bool isEmpty() const { return m_items.empty() && m_pending.empty(); }
    /// Empties the content and the head.
    void clearAllText();
    /// Drops the last character or emoticon, as the keyboard's backspace does, whether or not the box has the focus.
    void deleteBackward();

    /// Appends plain text to what is being typed, and does not count it towards the limit.
    bool setText(std::string_view text) override;
    /// Appends an emoticon, and focuses the box.
    void onImage(const std::string& pieceId, const std::string& clipFile);
    void onLink(const std::string& text);

    /// The content as plain text with codes, and the reverse.
    [[nodiscard]] std::string getInputText() const;
    void setInputText(std::string_view text);
    /// The content as markup without a root, naming emoticons by their pieces.
    [[nodiscard]] std::string getXmlText() const;

protected:
    /// It draws as a rich label does: what is typed comes through the label's text.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<RichEditBox>(); }
    void onChar(const std::string& text) override;
    void onTouchBegin(Point point) override;
    void onTouchEnd(Point point) override;

private:
    struct TEXT_ITEM_INFO_tag {
        enum class Kind { TEXT, EMOTICON, LINK };

        Kind kind;
        std::string text;  ///< Of an emoticon, its piece.
        std::string clipFile;

        [[nodiscard]] std::string toMarkup() const;
    };
    using Kind = TEXT_ITEM_INFO_tag::Kind;

    [[nodiscard]] bool isFull() const { return m_count >= m_limit; }
    /// What is being typed becomes an item of its own.
    void closePending();
    /// Appends and counts as much of entered text as the limit allows, never half a character.
    void appendEntered(std::string_view text);
    void updateLabelText();

    std::vector<TEXT_ITEM_INFO_tag> m_items;
    std::string m_pending;  ///< Typed after the last item.
    std::string m_head;
    std::string m_tips;
    size_t m_limit = SIZE_MAX;
    size_t m_count = 0;
};
