/*
 * Shows a long text as a row of labels and scrolls it by moving them. The setters only record a
 * change; `updateUi` refills the labels if the text or the split rules changed, and then places
 * them, so scrolling alone never splits the text again.
 */
#include "game/custom_controls/Marquee.h"

#include "base/StringUtil.h"
#include "game/custom_controls/MarqueeLabel.h"
#include "ui/layout/UiParser.h"

bool Marquee::postAttachedFromXml()
{
    // The template only supplies its XML and its position, both of which must be read before it is
    // removed.
    auto* pattern = requireChild<MarqueeLabel>("m_TemplateLabel");
    m_labelXml = pattern->getXmlData();
    m_textStart = pattern->getPosition();
    return removeChild(pattern);
}

void Marquee::setText(const std::string& text, bool update)
{
    // The `|=` keeps an earlier change pending when the same text is set again before an update.
    m_labelsStale |= assignIfChanged(m_text, text);
    if (update)
        updateUi();
}

void Marquee::setTextScrollPosX(float x, bool update)
{
    m_scrollX = x;
    if (update)
        updateUi();
}

void Marquee::setSpliInfo(size_t minLength, size_t maxLength, std::u32string breakChars, bool update)
{
    m_split = {minLength, maxLength, std::move(breakChars)};
    m_labelsStale = true;
    if (update)
        updateUi();
}

void Marquee::updateUi()
{
    if (std::exchange(m_labelsStale, false))
        fillLabels();
    // With a start of 10 and a scroll of 30 the first label sits at -20, and each further one
    // begins where the last ended.
    Point pen{m_textStart.x - m_scrollX, m_textStart.y};
    for (MarqueeLabel* label : m_labels) {
        label->setPosition(pen);
        pen.x += label->getSize().width;
    }
}

void Marquee::fillLabels()
{
    const auto pieces = StringUtil::splitUTFStr(m_text, m_split.minLength, m_split.maxLength, m_split.breakChars);
    // Labels are reused: surplus ones leave from the end, and missing ones are created in the loop
    // below.
    for (; m_labels.size() > pieces.size(); m_labels.pop_back())
        removeChild(m_labels.back());

    m_textSize = {};
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i == m_labels.size())
            m_labels.push_back(addChild(m_labelXml.create<MarqueeLabel>()));
        MarqueeLabel& label = *m_labels[i];
        label.setText(pieces[i]);
        label.setSize(label.getTextSize());
        // Widths add up, while the height is that of the last label. An empty row keeps the zero
        // size.
        m_textSize = {m_textSize.width + label.getSize().width, label.getSize().height};
    }
}
