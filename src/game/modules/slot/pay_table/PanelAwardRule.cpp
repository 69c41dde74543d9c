/*
 * Finds a row's picture and label in the layout and hands them the piece and text it is given.
 */
#include "game/modules/slot/pay_table/PanelAwardRule.h"

#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelAwardRule::postAttachedFromXml()
{
    m_PicIcon = requireChild<Picture>("m_PicIcon");
    m_LbDes = requireChild<Label>("m_LbDes");
    return true;
}

void PanelAwardRule::setIcon(std::string_view piece)
{
    // Null before the layout is attached; a piece set then is dropped.
    if (m_PicIcon)
        m_PicIcon->setPieceInfo(piece);
}

void PanelAwardRule::setAwardRuleDes(std::string_view text)
{
    if (m_LbDes)
        m_LbDes->setText(text);
}
