/*
 * Carries what happens on the cards from the handlers to the cells of the table. A deal rebuilds
 * the card strip through updateLotteryData; after that, marks, bingo results, puzzle letters,
 * boosts and rewards arrive as events that name a card, a row and a column. Most handlers look the
 * cell up through getButtonLottery and quietly drop the event when there is none. Some effects
 * also depend on whether the card is on the page in view.
 */
#include "game/modules/in_game/PanelGame.h"

#include "game/effects/ParticleObjectPools.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/modules/in_game/CardStrip.h"
#include "game/modules/in_game/InGameSupport.h"
#include "game/modules/in_game/PanelBallList.h"
#include "game/modules/in_game/PanelBg.h"
#include "game/modules/in_game/PanelBingoNewbie.h"
#include "game/modules/in_game/puzzle/PanelBingoPuzzle.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/PanelPropInfo.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/PieceInfoID.h"

namespace {

/// Null outside the puzzle room.
PanelBingoPuzzle* asPuzzle(PanelBingo* card)
{
    // The room type is checked before the cast, so a puzzle card left over in another kind of room
    // is not treated as one. A null card gives null.
    return HandlerRoom::getInstance().getRoomType() == RoomType::Puzzle ? dynamic_cast<PanelBingoPuzzle*>(card)
                                                                        : nullptr;
}

}  // namespace

void PanelGame::listenToCards()
{
    HandlerGame& game = HandlerGame::getInstance();
    // updateLotteryData is reached in two ways: by this event when cards are dealt, and directly
    // from onEnterScreen when they were dealt before the table listened.
    game.registerEvent(HandlerGameEvent::EVNET_INIT_CARD_INFO, this, &PanelGame::updateLotteryData);
    game.registerEvent(HandlerGameEvent::EVENT_MARK_NUMBER, this, &PanelGame::onMarkNumber);
    game.registerEvent(HandlerGameEvent::EVENT_BINGO_RESULT, this, &PanelGame::onBingoResult);
    game.registerEvent(HandlerGameEvent::INIT_PUZZLE_INFO, this, &PanelGame::onInitPuzzleInfo);
    game.registerEvent(HandlerGameEvent::MARK_PUZZLE_LETTER, this, &PanelGame::onMarkPuzzleLetter);

    HandlerProp& props = HandlerProp::getInstance();
    props.registerEvent(HandlerPropEvent::EVENT_USE_PROP_SUCCESS, this, &PanelGame::onUsePropSuccess);
    props.registerEvent(HandlerPropEvent::EVENT_MARK_EFFECT_RECONNECT, this, &PanelGame::onMarkEffectReconnect);
    props.registerEvent(HandlerPropEvent::EVENT_NOTIFY_PROP_RESP, this, &PanelGame::onNotifyPropResp);
    props.registerEvent(HandlerPropEvent::EVENT_SPECAIL_REWARD, this, &PanelGame::onSpecialReward);

    HandlerGoldWashing::getInstance().registerEvent(HandlerGoldWashingEvent::EVENT_GET_PART_FROM_BINGO_THEME, this,
                                                    &PanelGame::onObtainPart);
    HandlerCommonExchange::getInstance().registerEvent(HandlerCommonExchangeEvent::EVENT_EXCHANGE_OBTAIN_ITEM, this,
                                                       &PanelGame::onObtainExchangeItem);
    HandlerNewbie::getInstance().registerEvent(HandlerNewbieEvent::NEWBIE_EVENT_SHOW_MASK_HINT, this,
                                               &PanelGame::onShowNewbieMaskHint);
}

PanelBingo* PanelGame::getBingoPanel(int32_t card) const
{
    return m_cards->getCard(card);
}

ButtonLottery* PanelGame::getButtonLottery(int32_t card, int32_t row, int32_t col) const
{
    const PanelBingo* panel = getBingoPanel(card);
    // A missing card ends the lookup here, so callers need only one null check for card and cell
    // together.
    return panel ? panel->getBtnLottery(row, col) : nullptr;
}

bool PanelGame::isInCurrPage(int32_t card) const
{
    return m_cards->isInCurrPage(card);
}

void PanelGame::updateLotteryData()
{
    const HandlerGame& game = HandlerGame::getInstance();
    const HandlerRoom& room = HandlerRoom::getInstance();
    // Whichever way the deal arrives, it is being put on the table now. If the event comes before
    // onEnterScreen, clearing the flag keeps that method from laying out the cards a second time.
    m_dealtBefore = false;
    PanelBg::initTheme(room.getCurrRoomId());
    m_cards->resetTheme(room.getCurrRoomResId());
    m_PanelBallList->resetTheme(room.getCurrRoomResId());

    // The strip is brought to the dealt number of cards first, and the loop then goes over the
    // cards it holds. Each card either takes its numbers or, when the handler has none for its
    // index, is reset.
    m_cards->initBingoList(game.getNumCards());
    for (const auto& card : m_cards->getCards()) {
        if (const auto* numbers = game.getCardInfo(card->getCardIndex()))
            card->setCardInfo(numbers);
        else
            card->reset();
    }
    // The pools are destroyed on leaving the room or the screen, so each deal has to initialize
    // them again.
    ParticleObjectPools::getInstance().initialize(1);
    preload();
}

void PanelGame::onMarkNumber(const HandlerGameEvent& event)
{
    // The event carries only an index; the place and the experience come from the handler's
    // record. If there is no record, or no cell at that place, the mark is dropped.
    const HandlerGame::MARK_INFO_tag* info = HandlerGame::getInstance().getMarkInfo(event.markIndex);
    const ButtonLottery* cell = info ? getButtonLottery(info->card, info->row, info->column) : nullptr;
    if (!cell)
        return;
    // The copy keeps the values steady, even if the calls below lead the handler to change its
    // records.
    const HandlerGame::MARK_INFO_tag mark = *info;
    // No null check is needed, as the cell found above came from this same card.
    PanelBingo* card = getBingoPanel(mark.card);
    if (event.autoMarked) {
        // True only during play and for a card on the current page. An automatic mark on another
        // page, for example, is still set on the card but passes false.
        const bool seen = isGaming() && isInCurrPage(mark.card);
        card->setMarkFlag(mark.row, mark.column, mark.experience, m_PanelParticle, seen, true);
        return;
    }
    // A locked cell skips the pre-mark, yet the experience act below plays for it all the same.
    if (!cell->isLocked())
        card->doPreMark(mark.row, mark.column);
    InGameSupport::getInstance().playAddExpAct(cell, mark.experience);
}

void PanelGame::onBingoResult(const HandlerGameEvent& event)
{
    PanelBingo* card = getBingoPanel(event.card);
    if (!card)
        return;
    // The table has a single shine picture, which is lent to the card that wins. It is handed over
    // before setResult, so the card has it when the result is set.
    if (event.success)
        card->setShinePicture(m_PicShine);
    card->setResult(event.success, event.rank);
    if (event.success && HandlerRoom::getInstance().getRoomType() == RoomType::Duel)
        countDuelBingo();
}

void PanelGame::onInitPuzzleInfo()
{
    // Words and cards are matched by position. The index moves on even when a card is missing, so
    // if card 1 is not there, the third word still goes to card 2.
    for (int32_t index = 0; const HandlerGame::PuzzleWord& word : HandlerGame::getInstance().getPuzzleInfo()) {
        if (PanelBingoPuzzle* card = asPuzzle(getBingoPanel(index++)))
            card->initPuzzleLetters(word);
    }
}

void PanelGame::onMarkPuzzleLetter(const HandlerGameEvent& event)
{
    if (PanelBingoPuzzle* card = asPuzzle(getBingoPanel(event.card)))
        card->uncoverLetter(event.row, event.column, static_cast<char>(event.letter));
}

void PanelGame::onShowNewbieMaskHint(const HandlerNewbieEvent& event)
{
    // Both ends of the range are included. A step outside the round leaves the mask as it is.
    if (event.step < HandlerNewbie::STEP_ROUND_FIRST || event.step > HandlerNewbie::STEP_ROUND_LAST)
        return;
    // The mask follows each event of the round's steps, even one that hides its hint; the show
    // flag is looked at only afterwards, for the hints on the card.
    m_BtnNewbieMask->setVisible(event.display.maskClick);
    // The guide's hints go to the first card only, and only if it is a PanelBingoNewbie.
    auto* card = dynamic_cast<PanelBingoNewbie*>(getBingoPanel(0));
    if (!card || !event.show)
        return;
    // Zero or a negative number means that this step points at no cell.
    if (event.display.number > 0)
        card->onShowNewbieCardNumHint(event.display.number);
    if (event.display.bingo)
        card->showNewbieBingoHint(true);
}

void PanelGame::onUsePropSuccess()
{
    const HandlerProp& props = HandlerProp::getInstance();
    const int32_t effect = props.getUsedEffect();
    // The daubs of that boost come from the server one by one.
    if (effect == ButtonLottery::EFFECT_AUTO_MARK)
        return;
    // One use of a boost can touch cells on several cards. On the page in view, the effect goes
    // through InGameSupport together with the boost's piece; on other pages, the cell gets the
    // effect directly. A place without a cell is skipped.
    for (const _ST_CARD_POS& place : props.getUsedCells()) {
        ButtonLottery* cell = getButtonLottery(place.card, place.row, place.column);
        if (cell && isInCurrPage(place.card))
            InGameSupport::getInstance().onUseProp(cell, effect, m_PanelPropInfo->getPropPieceId());
        else if (cell)
            cell->playEffect(effect);
    }
}

void PanelGame::onMarkEffectReconnect(const HandlerPropEvent& event)
{
    // The effect goes straight to the cell, whichever page its card is on, without the
    // InGameSupport act that a fresh use has.
    if (ButtonLottery* cell = getButtonLottery(event.card, event.row, event.column))
        cell->playEffect(event.effect);
}

void PanelGame::onNotifyPropResp(const HandlerPropEvent& event)
{
    if (isInCurrPage(event.card))
        InGameSupport::getInstance().notifyPropResp(
            getButtonLottery(event.card, event.row, event.column),
            HandlerProp::getInstance().findPropEffect(event.card, event.row, event.column));
}

void PanelGame::onSpecialReward(const HandlerPropEvent& event)
{
    using KIND = PanelSpecialReward::KIND;
    // The value is cast without a range check, so a kind that matches no branch below leaves the
    // cells unchanged.
    const auto kind = static_cast<KIND>(event.type);
    const bool paysOut = event.playEffect != 0;
    for (const _ST_CARD_POS& place : HandlerProp::getInstance().getSpecialRewardCells()) {
        ButtonLottery* cell = getButtonLottery(place.card, place.row, place.column);
        if (!cell)
            continue;
        // The order of the tests matters. A chest is caught by the first two branches whether it
        // pays out or not. Coins with a non-zero playEffect reach the third branch and play their
        // reward; with playEffect 0 they fall to the last one, which only puts the coin effect on
        // the cell. The other kinds up to CASH do nothing unless they pay out.
        if (kind == KIND::CHEST && paysOut)
            cell->playTreasureChestEffect(PieceInfoID::ICON_BOX);
        else if (kind == KIND::CHEST)
            cell->setSpecialEffect(ButtonLottery::EFFECT_CHEST);
        else if (kind >= KIND::COINS && kind <= KIND::CASH && paysOut)
            cell->playSpecialRewardEffect({.kind = kind, .cash = event.value, .coins = event.amount});
        else if (kind == KIND::COINS)
            cell->setSpecialEffect(ButtonLottery::EFFECT_COINS);
    }
}

void PanelGame::onObtainPart(const HandlerGoldWashingEvent& event)
{
    const ButtonLottery* cell = getButtonLottery(event.cell.card, event.cell.row, event.cell.column);
    // The part's picture comes from its configuration, so an unknown id shows nothing, just as a
    // missing cell does.
    const auto* part = HandlerGoldWashing::getInstance().findComponentCfgById(event.value);
    if (cell && part)
        cell->playTreasureChestEffect(part->imageId);
}

void PanelGame::onObtainExchangeItem(const HandlerCommonExchangeEvent& event)
{
    const ButtonLottery* cell = getButtonLottery(event.cell.card, event.cell.row, event.cell.column);
    // Works as onObtainPart does, but the picture is looked up by the item's id in the exchange
    // configuration.
    const auto* item = HandlerCommonExchange::getInstance().getExchangeCfgByItemId(event.itemId);
    if (cell && item)
        cell->playTreasureChestEffect(item->imageId);
}
