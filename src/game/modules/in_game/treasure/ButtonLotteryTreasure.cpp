/*
 * Lends the cell's inherited reward picture to a buried treasure and later gives it back.
 * setTreasureEvent stores the icon but leaves the picture hidden, showTreasure reveals it at the
 * state picture's place, and reset forgets the icon and restores the place recorded when the
 * layout was attached.
 */
#include "game/modules/in_game/treasure/ButtonLotteryTreasure.h"

#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Picture.h"

namespace {

std::string_view iconOf(int32_t type)
{
    switch (type) {
    case 1: return PieceInfoID::ICON_COIN_PROP;
    case 2: return PieceInfoID::ICON_EXP;
    case 3: return PieceInfoID::ICON_RANDOM_PROP;
    default: return "null";
    }
}

}  // namespace

bool ButtonLotteryTreasure::postAttachedFromXml()
{
    ButtonLottery::postAttachedFromXml();
    // Recorded while the picture still has its layout geometry, because reset() restores from it
    // after showTreasure has moved the picture.
    m_badgePlace = makeRect(m_PicReward->getPosition(), m_PicReward->getSize());
    return true;
}

void ButtonLotteryTreasure::reset()
{
    ButtonLottery::reset();
    m_treasureIcon.reset();
    placeReward(m_badgePlace);
}

void ButtonLotteryTreasure::setTreasureEvent(int32_t type)
{
    m_treasureIcon = iconOf(type);
    m_PicState->setVisible(false);
    m_PicReward->setVisible(false);
    m_PicReward->setScaleMode(Picture::SCALE_MODE::FIT_XY);
    m_PicReward->setPieceInfo(*m_treasureIcon);
}

void ButtonLotteryTreasure::showTreasure(bool show)
{
    // With no icon stored, a request to show ends as a hide, and the virtual window state follows
    // suit.
    const bool shown = show && m_treasureIcon;
    if (shown) {
        // A boost that landed on the cell has borrowed the picture.
        stopBindEffectAnim();
        m_PicReward->setPieceInfo(*m_treasureIcon);
        placeReward(makeRect(m_PicState->getPosition(), m_PicState->getSize()));
    }
    m_PicReward->setVisible(shown);
    setWindowState(WINDOW_STATE_VIRTUAL, shown);
}

void ButtonLotteryTreasure::placeReward(const Rect& place)
{
    m_PicReward->setPosition(place.x, place.y);
    m_PicReward->setSize(place.width, place.height);
}
