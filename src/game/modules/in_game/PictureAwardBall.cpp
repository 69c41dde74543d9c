/*
 * Shows a drawn ball as a background picture with a number and, on the special ball, a letter.
 * setBallInfo chooses the picture and places the number; the text colour is set apart from it, for
 * both labels together.
 */
#include "game/modules/in_game/PictureAwardBall.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/utils/GameDefine.h"
#include "game/utils/PieceInfoID.h"
#include "ui/resources/ColorStyle.h"
#include "ui/widgets/Label.h"

bool PictureAwardBall::postAttachedFromXml()
{
    m_LblVerticalType = requireChild<Label>("m_LblVerticalType");
    m_LblHorizonType = requireChild<Label>("m_LblHorizonType");
    // Offsets are added to this layout position and not to the current one, so repeated calls do
    // not add up.
    m_numberHome = m_LblHorizonType->getPosition();
    return true;
}

void PictureAwardBall::setBallInfo(const HandlerGame::BALL_INFO_tag& ball, int32_t resId, Point offset)
{
    const bool special = ball.type == HandlerGame::kBallSpecial;
    m_number = ball.number;
    m_LblHorizonType->setInt(ball.number);
    m_LblVerticalType->setVisible(special);
    setLblNumberOffset(special ? Point{} : offset);
    if (special) {
        m_LblVerticalType->setText(GameDefine::getVerAlphabet(ball.column));
        setPieceInfo(strformat(PieceInfoID::ICON_BALL_SPECIAL, ball.type));
        LogUtil::debug("set ball info special type = %d", ball.type);
    } else {
        // An ordinary ball's picture id is a pattern chosen by column and filled with the theme's
        // resId.
        setPieceInfo(strformat(GameDefine::getBallPieceInfoId(ball.column), resId));
    }
}

void PictureAwardBall::setLblNumberOffset(Point offset)
{
    m_LblHorizonType->setPosition(m_numberHome + offset);
}

void PictureAwardBall::setTextColor(std::string_view style)
{
    m_LblVerticalType->setColorStyle(style);
    m_LblHorizonType->setColorStyle(style);
}

const std::string& PictureAwardBall::getTextColor() const
{
    // The letter answers for both labels, as setTextColor gives them the same style.
    return m_LblVerticalType->getColorStyle()->getId();
}
