/*
 * Drives one egg per column down the card and holds the win show back until it may play. A
 * finished mark becomes a queued move in its column's lane, and the lane plays its moves one after
 * another; the one that reaches the basket asks for the win through playWinAct. A win by boost
 * does not wait for that: it stops the lanes and drops the eggs together. m_winPlayed keeps the
 * show from starting twice.
 */
#include "game/modules/in_game/easter/PanelBingoPaintedEgg.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "ui/timeline/TimeLines.h"

namespace {

constexpr Point kOnCell{0, -6};

}  // namespace

bool PanelBingoPaintedEgg::postAttachedFromXml()
{
    PanelBingo::postAttachedFromXml();
    for (int32_t col = 0; col < getColNum(); ++col) {
        // Callbacks hold references to lanes, and a deque keeps those valid while further lanes
        // are added at its end.
        Lane& lane = m_lanes.emplace_back(this);
        // The hidden bingo button serves as a divider: eggs go before it among the children,
        // baskets after it. Its index is asked for anew each time, since every egg inserted shifts
        // it.
        lane.egg = takeFromGroup("m_PanelEggs", strformat("m_PicPaintedEgg%d", col),
                                 m_PanelContent->getChildIndex(m_BtnBingo));
        lane.basket = takeFromGroup("m_PanelBaskets", strformat("m_PicBasket%d", col),
                                    m_PanelContent->getChildIndex(m_BtnBingo) + 1);
        // Read after takeFromGroup, which has already converted it to the content panel's space.
        lane.start = lane.egg->getPosition();
    }
    m_BtnBingo->setVisible(false);
    return true;
}

// Eggs, baskets and cells must share one space, for the eggs to travel between the others.
Picture* PanelBingoPaintedEgg::takeFromGroup(std::string_view group, const std::string& id, int index)
{
    IWindow* panel = m_PanelContent->requireChild(group);
    Picture* picture = panel->requireChild<Picture>(id);
    // Changing parent would shift the picture, so the group's own position is added: a group at
    // (40, 10) and an egg at (5, 0) give (45, 10).
    picture->setPosition(panel->getPosition() + picture->getPosition());
    m_PanelContent->addChild(picture, static_cast<size_t>(index));
    return picture;
}

void PanelBingoPaintedEgg::reset()
{
    // Moves are stopped before the eggs are put back, because an aborted move sets its egg on its
    // target.
    stopMoves();
    m_propBingo.cancel();
    PanelBingo::reset();
    m_eggInBasket = m_winPlayed = false;
    for (Lane& lane : m_lanes) {
        lane.row = kAboveCard;
        lane.egg->setPosition(lane.start);
    }
}

void PanelBingoPaintedEgg::releaseParticle()
{
    m_winPlayed = isWon();  // An egg that is still rolling must not start the show on a table that has been left.
    m_propBingo.cancel();
    PanelBingo::releaseParticle();
}

Point PanelBingoPaintedEgg::getBtnLotteryPos(int32_t row, int32_t col)
{
    const ButtonLottery* cell = getBtnLottery(row, col);
    // Where there is no cell, the answer is the egg's place above the card.
    return cell ? cell->getPosition() + kOnCell : getLane(col).start;
}

PaintedEggMoveATL::INFO_tag PanelBingoPaintedEgg::planMove(int32_t row, int32_t col)
{
    const Lane& lane = getLane(col);
    return {lane.egg, lane.basket, getBtnLotteryPos(lane.row, col), getBtnLotteryPos(row, col), row, col};
}

void PanelBingoPaintedEgg::onRespondButtonLotteryMarkEnd(ButtonLottery* cell)
{
    if (!cell || m_winPlayed)
        return;
    const int32_t col = cell->getCol();
    int32_t row = kAboveCard;
    // Finds the lowest row reachable without a gap. With rows 0, 1 and 3 marked it stops at 1;
    // once 2 is marked too, it goes straight on to 3.
    while (row + 1 < getRowNum() && HandlerGame::getInstance().isMarked(getCardIndex(), row + 1, col))
        ++row;

    Lane& lane = getLane(col);
    // A mark below a gap, or one the egg has already been sent past, moves nothing.
    if (row <= lane.row)
        return;
    LogUtil::debug("push Move egg ATL, row = %d, col = %d fromIndex = %d, toIndex = %d", row, col,
                   lane.row * getColNum() + col, row * getColNum() + col);
    LogUtil::debug("isRunning col = %d, is Running = %d", col, lane.move.isActive());
    // Planned before lane.row changes, since planMove starts from that row. As lane.row is where
    // the queued moves will end, the new move joins on even while an earlier one is playing.
    lane.pending.push_back(planMove(row, col));
    lane.row = row;
    if (lane.move.isActive())
        LogUtil::debug("cache painted egg info");
    else
        playNextMoveATL(lane);
}

void PanelBingoPaintedEgg::playNextMoveATL(Lane& lane)
{
    if (lane.pending.empty())
        return;
    // A copy, as pop_front destroys the queued entry.
    const PaintedEggMoveATL::INFO_tag info = lane.pending.front();
    lane.pending.pop_front();
    LogUtil::debug("play next atl, col = %d", info.column);
    const auto move = PaintedEggMoveATL::createATL(info);
    atl::whenOver(*move, this, [this, &lane, row = info.row] { onPaintedEggMoveATLSkipOrEnd(lane, row); });
    lane.move.run(move);
    LogUtil::error("setRunning col = %d, is Running = %d", info.column, true);
}

void PanelBingoPaintedEgg::onPaintedEggMoveATLSkipOrEnd(Lane& lane, int32_t row)
{
    // Short of the basket, the lane just goes on with its next queued move.
    if (row != PaintedEggMoveATL::kBasketRow)
        return playNextMoveATL(lane);
    m_eggInBasket = true;
    playWinAct();
}

void PanelBingoPaintedEgg::stopMoves()
{
    for (Lane& lane : m_lanes) {
        lane.pending.clear();
        // The card stops listening before the cancel, so a move cut short here is not taken for
        // one that has arrived.
        if (TimeLine* move = lane.move.get())
            move->unregisterEvent(this);
        lane.move.cancel();
    }
}

void PanelBingoPaintedEgg::playWinAct()
{
    const bool byBoost = HandlerGame::getInstance().isPropBingo(getCardIndex());
    // The egg may land before the win is known, or the win come first. Whichever call finds the
    // conditions met starts the show; earlier ones return without effect.
    if (m_winPlayed || !isWon() || !(byBoost || m_eggInBasket))
        return;
    m_winPlayed = true;
    if (byBoost)
        playPropBingoATL();
    else
        PanelBingo::playWinAct();
}

void PanelBingoPaintedEgg::playPropBingoATL()
{
    // Clears the queues, so no lane pulls an egg away from the common drop. Each egg then starts
    // from lane.row, the place its cancelled moves would have brought it to.
    stopMoves();
    const auto drop = atl::call(this, &PanelBingoPaintedEgg::onPropBingoATLStart, "PropBingoATL");
    for (int32_t col = 0; col < getColNum(); ++col)
        drop->addSubTimeLine(PaintedEggMoveATL::createATL(planMove(PaintedEggMoveATL::kBasketRow, col)));
    drop->setOnStop([this] { onPropBingoATLStop(); });
    drop->setOnSkipBegin([this] { onPropBingoATLStop(); });
    m_propBingo.run(drop);
}

void PanelBingoPaintedEgg::onPropBingoATLStart()
{
    // The loop ends at the first index that has no cell.
    for (int32_t index = 0; ButtonLottery* cell = getBtnLottery(index); ++index) {
        cell->hideEffect();
        cell->setAutoMark(true);
        cell->playMarkCorrectAct();
    }
}

void PanelBingoPaintedEgg::onPropBingoATLStop()
{
    // Calls the base class directly: this class's own playWinAct would return at once, with
    // m_winPlayed already set.
    PanelBingo::playWinAct();
}
