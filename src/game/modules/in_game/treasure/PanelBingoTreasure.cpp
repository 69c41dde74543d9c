/*
 * Carries treasure events from HandlerGame to the cells of this card. A Placed event gives its
 * cell a hidden icon, which onMarkParticleEnd reveals once the mark's particle has ended. Any
 * other kind plays a coin effect on the cells.
 */
#include "game/modules/in_game/treasure/PanelBingoTreasure.h"

#include "game/modules/in_game/treasure/ButtonLotteryTreasure.h"

void PanelBingoTreasure::onInitCardIndex()
{
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVENT_TREASURE_EVENT, this,
                                             &PanelBingoTreasure::onTreasureEvent);
}

void PanelBingoTreasure::onMarkParticleEnd(ButtonLottery* cell)
{
    if (auto* dug = dynamic_cast<ButtonLotteryTreasure*>(cell))
        dug->showTreasure(true);
}

void PanelBingoTreasure::onTreasureEvent(const HandlerGameEvent& event)
{
    if (event.treasureKind == MsgTreasureEvent::Kind::Placed) {
        if (auto* cell = dynamic_cast<ButtonLotteryTreasure*>(getCellOf(event.treasure)))
            cell->setTreasureEvent(event.treasure.rewardType);
        return;
    }
    // The event's own treasure is not read here: the handler's whole list is walked, and getCellOf
    // filters out the entries of other cards.
    for (const HandlerGame::TreasurePos& treasure : HandlerGame::getInstance().getTreasurePos()) {
        if (const ButtonLottery* cell = getCellOf(treasure))
            cell->playTreasureEffect({.kind = PanelSpecialReward::KIND::COINS, .cash = 0, .coins = treasure.amount});
    }
}

ButtonLottery* PanelBingoTreasure::getCellOf(const HandlerGame::TreasurePos& treasure) const
{
    return treasure.card == getCardIndex() ? getBtnLottery(treasure.row, treasure.column) : nullptr;
}
