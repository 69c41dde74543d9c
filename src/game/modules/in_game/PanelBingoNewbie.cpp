/*
 * Adds the guide's behaviour to a bingo card: a blinking hint, a pointer on a single cell, and
 * checks that can swallow the player's taps. The hint is created once the base card has attached,
 * and is then shown or hidden by guide events and by the bingo click itself. Outside the guide,
 * bingo clicks follow the base card's rule.
 */
#include "game/modules/in_game/PanelBingoNewbie.h"

#include "game/modules/in_game/ButtonLotteryNewbie.h"
#include "game/modules/newbie/HandlerNewbie.h"

bool PanelBingoNewbie::postAttachedFromXml()
{
    if (!PanelBingo::postAttachedFromXml())
        return false;
    m_hint.create(*this, "ngs_formal_panel__a22", Picture::SCALE_MODE::STRETCH, {-8, 286, 472, 140});
    HandlerNewbie::getInstance().registerEvent(HandlerNewbieEvent::NEWBIE_EVENT_SHOW_BINGO_NUM, this,
                                               &PanelBingoNewbie::onShowBingoNum);
    return true;
}

bool PanelBingoNewbie::isSkipClick(int32_t /*row*/, int32_t /*col*/)
{
    // Both conditions must hold, so a waiting timer blocks the cells only during the guide.
    const HandlerNewbie& guide = HandlerNewbie::getInstance();
    return guide.isNewbieHelp() && guide.isWaitTimerAction();
}

bool PanelBingoNewbie::isSkipClickBingo()
{
    const HandlerNewbie& guide = HandlerNewbie::getInstance();
    if (!guide.isNewbieHelp())
        return PanelBingo::isSkipClickBingo();
    // A swallowed tap leaves the hint showing; only a tap that goes through takes it down.
    if (guide.isWaitTimerAction())
        return true;
    showNewbieBingoHint(false);
    return false;
}

void PanelBingoNewbie::onShowBingoNum(const HandlerNewbieEvent& event)
{
    showNewbieBingoHint(event.show);
}

void PanelBingoNewbie::onShowNewbieCardNumHint(int32_t number)
{
    // A number that is not on the card gives no place, and casting the null that follows gives
    // null, so the call does nothing.
    const auto place = HandlerGame::getInstance().getNumPos(getCardIndex(), number);
    if (auto* cell = dynamic_cast<ButtonLotteryNewbie*>(place ? getBtnLottery(place->row, place->column) : nullptr))
        cell->showNewbieHint(true);
}
