/*
 * Spreads water through the daubed cells of a card and plays the fish at its foot. When a daub
 * ends, its cell looks for water above or beside it, and addBranch and onFillWithWater then call
 * each other to build the whole flow as a tree of time lines before it runs. One flow runs at a
 * time, and the old one is settled before the next begins. A win plays the flood and the swim
 * ahead of the base card's win act.
 */
#include "game/modules/in_game/saving_fish/PanelBingoSavingFish.h"

#include "base/Format.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr float kRestTime = 1;
constexpr float kFloodTime = 0.4f;
constexpr float kSwimTime = 1.5f;
constexpr Point kSwim{-200, 0};

bool canTakeWater(const ButtonLotteryFish* cell)
{
    return cell && cell->isLocked() && !cell->isFilled();
}

}  // namespace

bool PanelBingoSavingFish::postAttachedFromXml()
{
    m_PanelWater = requireChild<Panel>("m_PanelWaterLayer/m_PanelWater");
    m_PanelAliveFish = requireChild<Panel>("m_PanelAliveFish");
    m_PanelDyingFish = requireChild<Panel>("m_PanelDyingFish");
    m_PicBottomMask = requireChild<Picture>("m_PicBottomMask");
    // The swim moves the panel away, so its layout position is kept to start the next one from.
    m_aliveFishHome = m_PanelAliveFish->getPosition();
    return PanelBingo::postAttachedFromXml();
}

void PanelBingoSavingFish::reset()
{
    PanelBingo::reset();
    // A rescue left running would end in the base win act after the card has been reset.
    m_rescue.cancel();
    finishFlow();
    m_PanelWater->setVisible(false);
    disposeAliveFishMc();
    createDyingFishMc();
}

void PanelBingoSavingFish::releaseParticle()
{
    m_rescue.cancel();
    PanelBingo::releaseParticle();
}

// The water

ButtonLotteryFish* PanelBingoSavingFish::getCell(int32_t row, int32_t col) const
{
    return dynamic_cast<ButtonLotteryFish*>(getBtnLottery(row, col));
}

void PanelBingoSavingFish::onRespondButtonLotteryMarkEnd(ButtonLottery* daubed)
{
    auto* cell = dynamic_cast<ButtonLotteryFish*>(daubed);
    if (!cell)
        return;
    // The previous flow is settled here because its handle is about to take the new one.
    finishFlow();
    const auto flow = atl::group("PanelBingoSavingFish::WaterATL");
    if (const std::optional<FROM> source = findWaterSource(cell->getRow(), cell->getCol()))
        addBranch(*flow, *cell, *source);
    m_flow.run(flow);
}

// The top row has water above it by definition. Other cells need a filled neighbour above, to the
// left or to the right, tried in that order; a filled cell below is no source, as water does not
// rise.
std::optional<PanelBingoSavingFish::FROM> PanelBingoSavingFish::findWaterSource(int32_t row, int32_t col) const
{
    const auto holdsWater = [](const ButtonLotteryFish* cell) { return cell && cell->isFilled(); };
    if (row == 0 || holdsWater(getCell(row - 1, col)))
        return FROM::TOP;
    if (holdsWater(getCell(row, col - 1)))
        return FROM::LEFT;
    if (holdsWater(getCell(row, col + 1)))
        return FROM::RIGHT;
    return std::nullopt;
}

// fillWithWater flags the cell before its neighbours are looked at, which keeps the recursion from
// coming back to it and so makes it end. The spread is tied to the fill, so the neighbours wait
// for this cell.
void PanelBingoSavingFish::addBranch(TimeLine& flow, ButtonLotteryFish& cell, FROM from)
{
    TimeLine* filling = flow.addSubTimeLine(cell.fillWithWater(from));
    flow.addSubTimeLine(onFillWithWater(cell, from), filling);
}

// Say (0,2) is filled, (1,1) and (2,1) are daubed but dry, and (1,2) is daubed now. It fills from
// the top, (1,1) then fills from the right, and (2,1) from the top.
engine::Ref<TimeLine> PanelBingoSavingFish::onFillWithWater(ButtonLotteryFish& cell, FROM from)
{
    const int32_t row = cell.getRow();
    const int32_t col = cell.getCol();
    auto spread = atl::group(strformat("PanelBingoSavingFish::onFillWithWater:[%d,%d]", row, col));
    if (ButtonLotteryFish* left = getCell(row, col - 1); canTakeWater(left))
        addBranch(*spread, *left, FROM::RIGHT);
    if (ButtonLotteryFish* right = getCell(row, col + 1); canTakeWater(right))
        addBranch(*spread, *right, FROM::LEFT);
    // Water that fell in and can go no further down splashes; water that ran in sideways does not.
    if (ButtonLotteryFish* below = getCell(row + 1, col); canTakeWater(below))
        addBranch(*spread, *below, FROM::TOP);
    else if (from == FROM::TOP)
        spread->addSubTimeLine(atl::call(&cell, &ButtonLotteryFish::playWaterMc));
    return spread;
}

// The cells of a flow that is cut short count as filled already, and no later flow would come back to them.
void PanelBingoSavingFish::finishFlow()
{
    if (!m_flow.cancel())
        return;
    // Dry cells may be settled too: their water is hidden, and a later fill sets its own start.
    for (int32_t index = 0; index < getRowNum() * getColNum(); ++index) {
        if (auto* cell = dynamic_cast<ButtonLotteryFish*>(getBtnLottery(index)))
            cell->settleWater();
    }
}

// The fish

void PanelBingoSavingFish::createDyingFishMc()
{
    if (m_dyingFish.get())
        return;
    m_dyingFish.play("theme805/movie_clip/dying_fish.xml", m_PanelDyingFish, 1);
    if (MovieClipParticle* clip = m_dyingFish.get())
        clip->registerEvent(MovieClipParticleEvent::COMPLETE, this, &PanelBingoSavingFish::onDyingFishMcEnd);
}

void PanelBingoSavingFish::disposeDyingFishMc()
{
    m_fishRest.cancel();
    m_dyingFish.release();
}

// The clip ends in its first pose, and lies in it until it is played again.
void PanelBingoSavingFish::onDyingFishMcEnd()
{
    // The end of the clip starts the wait and the end of the wait starts the clip, round and round
    // until disposeDyingFishMc breaks the circle.
    m_fishRest.run(act::sequence(act::delay(kRestTime), act::call([this] { onDyingFishScheduleUpdate(); })));
}

void PanelBingoSavingFish::onDyingFishScheduleUpdate()
{
    if (MovieClipParticle* clip = m_dyingFish.get())
        clip->play(0);
}

void PanelBingoSavingFish::createAliveFishMc()
{
    if (!m_aliveFish.get())
        m_aliveFish.play("theme805/movie_clip/alive_fish.xml", m_PanelAliveFish);
}

void PanelBingoSavingFish::disposeAliveFishMc()
{
    m_aliveFish.release();
}

// The fish are swapped while the action is being built, not when it runs, so the live fish is
// already in place as the flood comes down.
ActionPtr PanelBingoSavingFish::createActAliveFish()
{
    disposeDyingFishMc();
    m_PanelAliveFish->setPosition(m_aliveFishHome);
    createAliveFishMc();
    return act::moveTo(m_PanelAliveFish, m_aliveFishHome, m_aliveFishHome + kSwim, kSwimTime);
}

void PanelBingoSavingFish::playWinAct()
{
    const Point above{0, -m_PanelWater->getSize().height};
    m_PanelWater->setPosition(above);
    m_PanelWater->setVisible(true);
    // The flood takes 0.4 s and the swim 1.5 s, so the base win act comes about 1.9 s after the
    // win.
    m_rescue.run(act::sequence(act::moveTo(m_PanelWater, above, {0, 0}, kFloodTime), createActAliveFish(),
                               act::call([this] { onAliveFishCallback(); })));
}

void PanelBingoSavingFish::onAliveFishCallback()
{
    PanelBingo::playWinAct();
}
