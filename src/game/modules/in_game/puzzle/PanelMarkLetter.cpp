/*
 * Shows one letter over a lit or an unlit background. The state lives only in the widgets:
 * isMarked reads the visibility of the lit picture and getLetter reads the label, so there is no
 * separate field to keep in step.
 */
#include "game/modules/in_game/puzzle/PanelMarkLetter.h"

#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelMarkLetter::postAttachedFromXml()
{
    m_PictMarkBg = requireChild<Picture>("m_PictMarkBg");
    m_PicUnmarkBg = requireChild<Picture>("m_PicUnmarkBg");
    m_LblLetter = requireChild<Label>("m_LblLetter");
    reset();
    return true;
}

void PanelMarkLetter::reset()
{
    setMark(false);
    setLetter("");
}

void PanelMarkLetter::setLetter(std::string_view letter)
{
    m_LblLetter->setText(letter);
}

const std::string& PanelMarkLetter::getLetter() const
{
    return m_LblLetter->getText();
}

void PanelMarkLetter::setMark(bool lit)
{
    m_PictMarkBg->setVisible(lit);
    m_PicUnmarkBg->setVisible(!lit);
}

bool PanelMarkLetter::isMarked() const
{
    return m_PictMarkBg->isVisible();
}
