/*
 * Sizes the bubble around its text, keeping the margins measured from the layout.
 */
#include "game/modules/prop/PanelPropTip.h"

#include "ui/widgets/Label.h"

#include <algorithm>

bool PanelPropTip::postAttachedFromXml()
{
    m_LblTip = requireChild<Label>("m_LblTip");
    m_LblTip->setLabelState(Label::LABEL_STATE_MIDDLE | Label::LABEL_STATE_WORD_WRAP, true);
    m_margins = {getSize().width - m_LblTip->getSize().width, getSize().height - m_LblTip->getSize().height};
    return true;
}

void PanelPropTip::setText(std::string_view text)
{
    constexpr float kLeastHeight = 48;
    m_LblTip->setText(text);
    const Size size = m_LblTip->getTextSize();
    m_LblTip->setSize(size);
    // With margins of 20 and 16, a text of 100 by 20 gives 120 by 48, as 36 is below the least
    // height.
    setSize(size.width + m_margins.width, std::max(size.height + m_margins.height, kLeastHeight));
}
