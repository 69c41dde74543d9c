/*
 * Builds one winner's message as rich text, coloured by whose win it is.
 */
#include "game/modules/game_events/gems_tree/PanelOneGemsMsg.h"

#include "base/Format.h"
#include "game/custom_controls/rich_text/RichLabel.h"

bool PanelOneGemsMsg::postAttachedFromXml()
{
    m_LblMessage = requireChild<RichLabel>("m_LblMessage");
    return true;
}

void PanelOneGemsMsg::setData(std::string_view name, int32_t gems, bool own)
{
    // The name is escaped because it goes into markup, where a `<` would be read as a tag.
    m_LblMessage->setText(strformat(R"(<Elements><font size="25" color="%s">%s won %d</font></Elements>)",
                                    own ? "cs_line_color_02" : "cs_line_color_14", RichMarkup::escape(name), gems));
}
