#include "desktop/overlay/TextEntry.h"

#include "base/StringUtil.h"

#include <algorithm>

namespace desktop {

TextEntry::TextEntry(const InputDialogRequest& request)
    : m_rules(request), m_text(StringUtil::utf8to32(request.text)), m_caret(m_text.size())
{}

void TextEntry::insert(std::string_view text)
{
    for (const char32_t character : StringUtil::utf8to32(text)) {
        const bool hasRoom = m_rules.maxLength <= 0 || std::ssize(m_text) < m_rules.maxLength;
        if (hasRoom && accepts(character))
            m_text.insert(m_caret++, 1, character);
    }
}

void TextEntry::eraseBefore()
{
    if (m_caret > 0)
        m_text.erase(--m_caret, 1);
}

void TextEntry::eraseAfter()
{
    m_text.erase(m_caret, 1);
}

void TextEntry::moveCaret(int characters)
{
    m_caret =
        static_cast<size_t>(std::clamp<ptrdiff_t>(static_cast<ptrdiff_t>(m_caret) + characters, 0, std::ssize(m_text)));
}

std::string TextEntry::text() const
{
    return StringUtil::utf32to8(m_text);
}

std::u32string TextEntry::shownText() const
{
    return m_rules.flag == INPUT_BOX_FLAG::Password ? std::u32string(m_text.size(), U'\u2022') : m_text;
}

bool TextEntry::accepts(char32_t character) const
{
    switch (m_rules.mode) {
    case INPUT_BOX_MODE::Numeric: return character >= U'0' && character <= U'9';
    case INPUT_BOX_MODE::Email: return character > U' ';
    default: return character >= U' ';
    }
}

}  // namespace desktop
