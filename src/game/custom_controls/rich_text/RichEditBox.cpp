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

void RichEditBox::clearAllText()
{
    m_items.clear();
    m_head.clear();
    m_count = 0;
    updateLabelText();
}

bool RichEditBox::setText(std::string_view text)
{
    appendText(text);
    updateLabelText();
    return true;
}

void RichEditBox::onImage(const std::string& pieceId, const std::string& clipFile)
{
    UiSystem::getInstance().setFocusedWindow(this);
    appendEmoticon(pieceId, clipFile);
    updateLabelText();
}

void RichEditBox::onLink(const std::string& text)
{
    if (isFull())
        return;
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
    return text;
}

void RichEditBox::setInputText(std::string_view text)
{
    clearAllText();
    std::string plain;
    std::string code;
    bool inBraces = false;
    for (const char byte : text) {
        if (byte == '{') {
            if (std::exchange(inBraces, true))
                plain += code.empty() ? "{" : std::exchange(code, {});
        } else if (byte == '}' && inBraces) {
            inBraces = false;
            appendTyped(std::exchange(plain, {}));
            appendEmoticon("null", Emoticons::getMcID(std::exchange(code, {})));
        } else {
            (inBraces ? code : plain) += byte;
        }
    }
    appendTyped(plain + code);
    updateLabelText();
}

std::string RichEditBox::getXmlText() const
{
    std::string markup;
    for (const TEXT_ITEM_INFO_tag& item : m_items)
        markup += item.kind == Kind::EMOTICON ? "<image id=\"" + escape(item.text) + "\" />" : item.toMarkup();
    return markup;
}

void RichEditBox::onChar(const std::string& text)
{
    if (text == "\b")
        return deleteBackward();
    if (text == "\n")
        return closeKeyboard();
    if (isFull())
        return;
    appendText(text);
    ++m_count;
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

void RichEditBox::appendText(std::string_view text)
{
    if (text.empty())
        return;
    if (m_items.empty() || m_items.back().kind != Kind::TEXT)
        m_items.push_back({Kind::TEXT});
    m_items.back().text += text;
}

void RichEditBox::appendTyped(std::string_view text)
{
    const std::u32string allowed = StringUtil::utf8to32(text).substr(0, isFull() ? 0 : m_limit - m_count);
    appendText(StringUtil::utf32to8(allowed));
    m_count += allowed.size();
}

void RichEditBox::appendEmoticon(std::string_view pieceId, std::string_view clipFile)
{
    if (isFull())
        return;
    m_items.push_back({Kind::EMOTICON, std::string(pieceId), std::string(clipFile)});
    ++m_count;
}

void RichEditBox::deleteBackward()
{
    if (m_items.empty())
        return updateLabelText();
    TEXT_ITEM_INFO_tag& last = m_items.back();
    if (last.kind == Kind::TEXT)
        last.text.resize(StringUtil::cutAtCodePoint(last.text, last.text.size() - 1).size());
    if (last.kind != Kind::TEXT || last.text.empty())
        m_items.pop_back();
    if (m_count > 0)
        --m_count;
    updateLabelText();
}

void RichEditBox::updateLabelText()
{
    std::string body;
    if (!m_tips.empty()) {
        body = "<font color=\"cs_gray\">" + escape(m_tips) + "</font>";
    } else {
        if (!m_head.empty())
            body = TEXT_ITEM_INFO_tag{Kind::TEXT, m_head}.toMarkup();
        for (const TEXT_ITEM_INFO_tag& item : m_items)
            body += item.toMarkup();
    }
    RichLabel::setText("<Elements>" + body + "</Elements>\n");
    setScrollPosition(std::max(getTextSize().width - getSize().width, 0.0f), 0);
}
