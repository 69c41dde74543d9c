/*
 * Lets a cell blink a hint picture, but only while isNewbieHelp() holds; reset() and onBeginMark()
 * put it out again.
 */
#include "game/modules/in_game/ButtonLotteryNewbie.h"

#include "game/modules/newbie/HandlerNewbie.h"

bool ButtonLotteryNewbie::postAttachedFromXml()
{
    m_hint.create(*this, "formal_panel__a21", Picture::SCALE_MODE::FIT_XY, {-14, -11, 98, 95});
    return ButtonLottery::postAttachedFromXml();
}

void ButtonLotteryNewbie::reset()
{
    ButtonLottery::reset();
    showNewbieHint(false);
}

void ButtonLotteryNewbie::showNewbieHint(bool show)
{
    m_hint.show(show && HandlerNewbie::getInstance().isNewbieHelp());
}
