/*
 * Fades a cell's foil when a daub begins and its number when the daub ends, which leaves the cell
 * bare. The event mark is shown only on a cell not yet daubed, and is hidden again when the daub
 * ends.
 */
#include "game/modules/in_game/scratch_card/ButtonLotteryScartchCard.h"

#include "game/effects/MovieClipParticle.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Picture.h"

bool ButtonLotteryScartchCard::postAttachedFromXml()
{
    m_PicScratchEvent = requireChild<Picture>("m_PicScratchEvent");
    m_PicScratchEvent->setWindowState(WINDOW_STATE_VIRTUAL, true);
    return ButtonLottery::postAttachedFromXml();
}

void ButtonLotteryScartchCard::reset()
{
    // The fades stop before anything is restored, since a foil fade still running would end by
    // hiding the foil of the reset cell.
    m_foilFade.cancel();
    m_numberFade.cancel();
    ButtonLottery::reset();
    m_PicScratchEvent->setVisible(false);
    m_PicBg->setAlpha(1);
}

void ButtonLotteryScartchCard::onBeginMark()
{
    if (const auto scratch = MovieClipParticle::create("theme501/movie_clips/guagua.xml", 2)) {
        scratch->bindToWindow(m_PanelAnim);
        scratch->play(0);
    }
    fadeOutBg();
}

// Also called without onBeginMark, and so without the scratch clip, when a win scratches the whole
// card.
void ButtonLotteryScartchCard::fadeOutBg()
{
    m_foilFade.run(act::sequence(act::alphaTo(m_PicBg, 1, 0, 5 * GameDefine::SWF_FRAME_TIME),
                                 act::call([this] { m_PicBg->setVisible(false); })));
}

void ButtonLotteryScartchCard::onEndMark()
{
    m_PicScratchEvent->setVisible(false);
    m_PicState->setVisible(false);
    m_LblNum->setVisible(true);
    m_LblNum->setColorStyle(TextColor::TEXT_COLOR_WHITE);
    m_numberFade.run(act::alphaTo(m_LblNum, 1, 0, 10 * GameDefine::SWF_FRAME_TIME));
}

void ButtonLotteryScartchCard::setScratchEvent()
{
    m_PicScratchEvent->setVisible(!isLocked());
}

Point ButtonLotteryScartchCard::getPicEventPos() const
{
    return m_PicScratchEvent->getPosition();
}
