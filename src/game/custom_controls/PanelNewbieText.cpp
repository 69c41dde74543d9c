/*
 * Forwards text to the label and toggles the panel. The guide's hint is fetched only when the
 * panel is being shown, so hiding it leaves the last text in place.
 */
#include "game/custom_controls/PanelNewbieText.h"

#include "game/modules/newbie/HandlerNewbie.h"
#include "ui/widgets/Label.h"

bool PanelNewbieText::postAttachedFromXml()
{
    m_LblText = requireChild<Label>("m_PanelText/m_LblText");
    return true;
}

void PanelNewbieText::setText(const std::string& text)
{
    m_LblText->setText(text);
}

void PanelNewbieText::showHint(bool show, bool takeText)
{
    if (show && takeText)
        setText(HandlerNewbie::getInstance().getNewbieHelpHint());
    setVisible(show);
}
