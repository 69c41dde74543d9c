/*
 * Fills one chat row and fits it to its text. setData picks the head, writes the name and markup,
 * then calls adjustSize, as setRichFontSize does after a font change. Sizes are computed from
 * m_layoutSize, recorded when the layout is attached, so a row that has grown does not distort the
 * next pass.
 */
#include "game/modules/in_game/PanelTalkMessage.h"

#include "base/Format.h"
#include "base/StringUtil.h"
#include "game/custom_controls/UserImage.h"
#include "game/custom_controls/rich_text/RichLabel.h"
#include "game/utils/TextColor.h"

#include <algorithm>

namespace {

constexpr int kRunFontSize = 25;
constexpr Size kTextSlack{15, 10};
constexpr Size kBubblePadding{26, 37};
constexpr float kGapBelow = 10;

Size grown(Size size, Size by)
{
    return {size.width + by.width, size.height + by.height};
}

}  // namespace

bool PanelTalkMessage::postAttachedFromXml()
{
    m_PanelText = requireChild("m_PanelText");
    m_LblText = m_PanelText->requireChild<RichLabel>("m_LblText");
    m_PicHeadBg = requireChild("m_PicHeadBg");
    m_PicHead = m_PicHeadBg->requireChild<UserImage>("m_PicHead");
    m_LblName = requireChild<Label>("m_LblName");
    m_layoutSize = getSize();
    return true;
}

void PanelTalkMessage::setData(const HandlerGame::TALK_MESSAGE_INFO_tag& line, bool own)
{
    m_own = own;
    // An id of 1 or more names a system head; zero or below falls back to the player's own
    // picture.
    if (line.headId < 1)
        m_PicHead->setVornId(line.playerId);
    else
        m_PicHead->setSystemHeadId(line.headId);
    m_LblName->setText(line.name);

    // A run without a colour is white, which suits the input line but not a bubble.
    std::string markup = line.text;
    StringUtil::replaceString(markup, "<font>",
                              strformat("<font size=%d color=%s>", kRunFontSize, TextColor::TEXT_COLOR_BROWN));
    m_LblText->setText(markup);
    adjustSize();
}

void PanelTalkMessage::setRichFontSize(int size)
{
    m_LblText->setRichFontSize(size);
    adjustSize();
}

void PanelTalkMessage::adjustSize()
{
    // Half the row's width and five times its height give the text room to wrap before it is
    // measured.
    m_LblText->setSize(m_layoutSize.width * 0.5f, m_layoutSize.height * 5);
    // The label then shrinks to the text: a text of 100 by 20 gives a label of 115 by 30 and a
    // bubble of 141 by 67.
    m_LblText->setSize(grown(m_LblText->getTextSize(), kTextSlack));

    const Size bubble = grown(m_LblText->getSize(), kBubblePadding);
    const float top = m_PanelText->getPosition().y;
    m_PanelText->setSize(bubble);
    // A short text keeps the layout's height; a long one stretches the row.
    setSize(m_layoutSize.width, std::max(top + bubble.height + kGapBelow, m_layoutSize.height));
    if (m_own)
        m_PanelText->setPosition(m_layoutSize.width - bubble.width - m_PicHeadBg->getSize().width, top);
}
