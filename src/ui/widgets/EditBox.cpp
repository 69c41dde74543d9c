/*
 * Keeps the entered text apart from the label's own text: a change to the entry, the hint or the
 * state bits ends in updateLabelText(), which picks what the label shows.
 */
#include "ui/widgets/EditBox.h"

#include "base/StringUtil.h"

bool EditBox::setText(std::string_view text)
{
    m_entered = text;
    updateLabelText();
    return true;
}

void EditBox::setTips(std::string_view tips)
{
    m_tips = tips;
    updateLabelText();
}

bool EditBox::setEditBoxState(uint32_t bits, bool on)
{
    const bool changed = TextEntry::setEditBoxState(bits, on);
    updateLabelText();
    return changed;
}

void EditBox::onChar(const std::string& text)
{
    // A backspace cuts at a code point, so that a character of several bytes is not left half
    // deleted.
    if (text == "\n")
        closeKeyboard();
    else if (text != "\b")
        m_entered += text;
    else if (!m_entered.empty())
        m_entered.resize(StringUtil::cutAtCodePoint(m_entered, m_entered.size() - 1).size());
    updateLabelText();
}

void EditBox::onTouchEnd(Point /*point*/)
{
    openInputDialog(*this, m_tips, m_entered, [this](const std::string& entered) { setText(entered); });
}

void EditBox::updateLabelText()
{
    // Label::setText is named in full, because the override here would store the shown text as the
    // entry and call back into this method.
    if (m_entered.empty())
        Label::setText(m_tips);
    else if (checkEditBoxState(EDITBOX_STATE_PASSWORD))
        Label::setText(std::string(m_entered.size(), '*'));
    else
        Label::setText(m_entered);
}
