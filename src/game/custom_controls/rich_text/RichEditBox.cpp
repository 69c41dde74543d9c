/*
 * Keeps the player's input as a list of finished items and a pending run of typed text, and turns
 * both into markup for the label to show. The items come first and the run last, so the run has to
 * be closed before another item is appended. The public methods that change the content end in
 * updateLabelText, which rebuilds the whole markup. A touch brings up the input dialog, whose
 * result is parsed back into items.
 */
#include "game/custom_controls/rich_text/RichEditBox.h"

#include "base/StringUtil.h"
#include "game/custom_controls/rich_text/Emoticons.h"
#include "ui/UiSystem.h"

#include <algorithm>

using RichMarkup::escape;

std::string RichEditBox::TEXT_ITEM_INFO_tag::toMarkup() const
{
    switch (kind) {
    case Kind::TEXT: return "<font>" + escape(text) + "</font>";
    case Kind::LINK: return "<link>" + escape(text) + "</link>";
    case Kind::EMOTICON: return "<image id=" + text + " mcid=\"" + clipFile + "\"></image>";
    }
    return {};
}

void RichEditBox::setInputTips(const std::string& tips)
{
    m_tips = tips;
    updateLabelText();
}

void RichEditBox::setTextHead(const std::string& head)
{
    m_head = head;
    updateLabelText();
}

namespace {

/// The UTF-16 code units of a character that starts with `lead`.
size_t unitsOf(unsigned char lead)
{
    // A lead byte from 0xF0 up starts a four-byte character, which lies above U+FFFF and needs a
    // surrogate pair in UTF-16. Shorter sequences need one unit.
    return lead >= 0xF0 ? 2 : 1;
}

bool startsCharacter(unsigned char byte)
{
    return (byte & 0xC0) != 0x80;
}

/// The longest beginning of `text` that has at most `allowance` UTF-16 code units and ends between characters.
std::string_view cutToUnits(std::string_view text, size_t allowance, size_t& units)
{
    // With an allowance of 3, a text of one ASCII letter, one two-byte letter and one four-byte
    // emoji gives its first 3 bytes and 2 units, as the emoji would bring the sum to 4. On the
    // early return the units already match the part that is returned.
    units = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!startsCharacter(byte))
            continue;
        if (units + unitsOf(byte) > allowance)
            return text.substr(0, at);
        units += unitsOf(byte);
    }
    return text;
}

void dropLastCharacter(std::string& text)
{
    // The check keeps size() - 1 from wrapping around on an empty text.
    if (!text.empty())
        text.resize(StringUtil::cutAtCodePoint(text, text.size() - 1).size());
}

}  // namespace

void RichEditBox::clearAllText()
{
    m_items.clear();
    m_pending.clear();
    m_head.clear();
    m_count = 0;
    updateLabelText();
}

bool RichEditBox::setText(std::string_view text)
{
    m_pending += text;
    updateLabelText();
    return true;
}

void RichEditBox::onImage(const std::string& pieceId, const std::string& clipFile)
{
    // The box takes the focus even when it is full and the emoticon is refused.
    UiSystem::getInstance().setFocusedWindow(this);
    if (isFull())
        return;
    // What was typed before the emoticon has to become an item first, or it would be shown after
    // it.
    closePending();
    m_items.push_back({Kind::EMOTICON, pieceId, clipFile});
    ++m_count;
    updateLabelText();
}

void RichEditBox::onLink(const std::string& text)
{
    if (isFull())
        return;
    closePending();
    m_items.push_back({Kind::LINK, text});
    m_count += text.size();
    updateLabelText();
}

std::string RichEditBox::getInputText() const
{
    std::string text;
    for (const TEXT_ITEM_INFO_tag& item : m_items) {
        switch (item.kind) {
        case Kind::TEXT: text += item.text; break;
        case Kind::LINK: text += '{' + item.text + '}'; break;
        case Kind::EMOTICON: text += '{' + std::string(Emoticons::getEmoticonSymbol(item.clipFile)) + '}'; break;
        }
    }
    return text + m_pending;
}

void RichEditBox::setInputText(std::string_view text)
{
    // The count restarts at zero here, and the limit checks below build on that.
    clearAllText();
    std::string plain;
    std::string code;
    bool inBraces = false;
    for (const char byte : text) {
        if (byte == '{') {
            // A second opening brace turns what was collected since the first into plain text:
            // "a{b{cool}" gives the text "ab" and the emoticon. With nothing collected, "{{" gives
            // one literal brace, and the second brace still opens a code.
            if (std::exchange(inBraces, true))
                plain += code.empty() ? "{" : std::exchange(code, {});
        } else if (byte == '}' && inBraces) {
            // The view points into the emoticon table and not into the temporary code, so it stays
            // valid after this statement.
            const std::string_view clipFile = Emoticons::getMcID(std::exchange(code, {}));
            if (isFull())
                break;
            if (!plain.empty())
                appendEntered(std::exchange(plain, {}));
            if (!isFull()) {
                m_items.push_back({Kind::EMOTICON, "null", std::string(clipFile)});
                ++m_count;
            }
            inBraces = false;
        } else {
            (inBraces ? code : plain) += byte;
        }
    }
    // A code that was never closed counts as text without its brace: "hi{co" is entered as "hico".
    plain += code;
    if (!plain.empty())
        appendEntered(plain);
    updateLabelText();
}

std::string RichEditBox::getXmlText() const
{
    std::string markup;
    for (const TEXT_ITEM_INFO_tag& item : m_items)
        markup += item.kind == Kind::EMOTICON ? "<image id=\"" + escape(item.text) + "\" />" : item.toMarkup();
    if (!m_pending.empty())
        markup += TEXT_ITEM_INFO_tag{Kind::TEXT, m_pending}.toMarkup();
    return markup;
}

void RichEditBox::onChar(const std::string& text)
{
    if (text == "\b")
        return deleteBackward();
    if (text == "\n") {
        closeKeyboard();
    } else {
        if (isFull())
            return;
        m_pending += text;
        ++m_count;
    }
    updateLabelText();
}

void RichEditBox::onTouchBegin(Point /*point*/)
{
    setInputTips({});
}

void RichEditBox::onTouchEnd(Point /*point*/)
{
    openInputDialog(*this, {}, getInputText(), [this](const std::string& entered) { setInputText(entered); });
}

void RichEditBox::closePending()
{
    if (!m_pending.empty())
        m_items.push_back({Kind::TEXT, std::exchange(m_pending, {})});
}

void RichEditBox::appendEntered(std::string_view text)
{
    size_t units = 0;
    // The count can pass the limit, since a link is added with its whole length. The subtraction
    // would then wrap around to a huge allowance, hence the test for a full box.
    const std::string_view allowed = cutToUnits(text, isFull() ? 0 : m_limit - m_count, units);
    m_items.push_back({Kind::TEXT, std::string(allowed)});
    m_count += units;
}

void RichEditBox::deleteBackward()
{
    if (m_pending.empty() && m_items.empty())
        return updateLabelText();
    // Backing into an entered text takes it up again as typing.
    if (m_pending.empty()) {
        if (m_items.back().kind == Kind::TEXT)
            m_pending = std::move(m_items.back().text);
        m_items.pop_back();
        // Nothing was taken up as typing, so removing the item was itself the deletion, and no
        // character is dropped.
        if (m_pending.empty()) {
            if (m_count > 0)
                --m_count;
            return updateLabelText();
        }
    }
    dropLastCharacter(m_pending);
    // Text from setText is not counted, so there can be something to delete while the count is
    // zero.
    if (m_count > 0)
        --m_count;
    updateLabelText();
}

void RichEditBox::updateLabelText()
{
    std::string body;
    // Tips only cover the head and the content, which are kept and show again once the tips are
    // empty.
    if (!m_tips.empty()) {
        body = "<font color=\"cs_gray\">" + escape(m_tips) + "</font>";
    } else {
        if (!m_head.empty())
            body = TEXT_ITEM_INFO_tag{Kind::TEXT, m_head}.toMarkup();
        for (const TEXT_ITEM_INFO_tag& item : m_items)
            body += item.toMarkup();
        if (!m_pending.empty())
            body += TEXT_ITEM_INFO_tag{Kind::TEXT, m_pending}.toMarkup();
    }
    // The qualified call is needed: this class's own setText appends to the pending run and comes
    // back here, without end.
    RichLabel::setText("<Elements>" + body + "</Elements>\n");
    // Keeps the end of the line in view: a text 500 wide in a box 300 wide is scrolled by 200, and
    // one that fits stays at 0.
    setScrollPosition(std::max(getTextSize().width - getSize().width, 0.0f), 0);
}
