/*
 * Runs a card whose rewards and event marks come from tournament events. The handlers for them
 * read the details from HandlerTournament and take what carries this card's index. Rewards lie in
 * the bottom panel, found by their first cell, and a won reward is shown as a copy rising in the
 * top panel. An event flies from its bomb on the fuse to a cell, whose mark then joins the others
 * in one shared shine. Animations may overlap, so each has its own handle in m_flows until reset
 * drops them.
 */
#include "game/modules/in_game/scratch_card/PanelBingoScratchCard.h"

#include "base/LogUtil.h"
#include "game/effects/FlyStarParticle.h"
#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/in_game/scratch_card/ButtonLotteryScartchCard.h"
#include "game/modules/in_game/scratch_card/ScratchFuse.h"
#include "game/utils/GameDefine.h"
#include "ui/CoordinateUtil.h"
#include "ui/IScreen.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr float kArrowSpeed = 2000;  ///< Pixels a second.

}  // namespace

// Constructor and destructor are defined here because the header only declares ScratchFuse and
// PanelCommonRewadItem, and unique_ptr needs the complete types to delete them.
PanelBingoScratchCard::PanelBingoScratchCard() = default;
PanelBingoScratchCard::~PanelBingoScratchCard() = default;

bool PanelBingoScratchCard::postAttachedFromXml()
{
    PanelBingo::postAttachedFromXml();
    m_BtnBingo->setVisible(false);
    m_fuse = std::make_unique<ScratchFuse>(*m_PanelContent->requireChild<Panel>("m_PanelEventIcons"));

    Picture* rewardBg = m_PanelContent->requireChild<Picture>("m_PicRewardBgTemplate");
    // The item leaves the background before the background leaves the card, so that each is a
    // template to clone by itself and neither is drawn.
    m_RwardItem = rewardBg->detachChild(rewardBg->requireChild<PanelCommonRewadItem>("m_RwardItem"));
    m_PicRewardBgTemplate = m_PanelContent->detachChild(rewardBg);
    return true;
}

void PanelBingoScratchCard::onInitCardIndex()
{
    using Event = HandlerTournamentEvent;
    using Self = PanelBingoScratchCard;
    HandlerTournament& tournament = HandlerTournament::getInstance();
    tournament.registerEvent(Event::EVENT_ADD_SCRATCH_EVENT, this, &Self::onAddScratchEvent);
    tournament.registerEvent(Event::EVENT_SCRATCH_RANGE_EVENT, this, &Self::onScratchRangeEvent);
    tournament.registerEvent(Event::EVENT_SCRATCH_GET_REWARD, this, &Self::onGetScratchCardReward);
    tournament.registerEvent(Event::EVENT_START_EVENT_TIMER, this, &Self::onStartEventTimer);
}

void PanelBingoScratchCard::reset()
{
    PanelBingo::reset();
    // The flows go before the children, because their steps hold plain pointers to the reward
    // copies and backgrounds removed below.
    m_flows.clear();
    m_PanelTop->removeAllChildren();
    m_PanelTop->setVisible(true);
    m_PanelBottom->removeAllChildren();
    m_rewardBgs.clear();
    m_shiningMarks.clear();
    m_winPlayed = false;
    m_fuse->reset();

    // After a restart the cards are laid out when their round has long been announced.
    if (HandlerGame::getInstance().isGameStart()) {
        onStartEventTimer();
        onScratchRangeEvent();
    }
}

void PanelBingoScratchCard::roundOverClear()
{
    PanelBingo::roundOverClear();
    m_fuse->putOut();
    playShineBorder(false);
}

ButtonLotteryScartchCard* PanelBingoScratchCard::getScratchCell(int32_t row, int32_t col) const
{
    return dynamic_cast<ButtonLotteryScartchCard*>(getBtnLottery(row, col));
}

void PanelBingoScratchCard::play(engine::Ref<TimeLine> flow)
{
    // A list keeps earlier handles where they are as new ones are added. They are dropped by
    // reset, not when their flow ends.
    m_flows.emplace_back(this).run(std::move(flow));
}

void PanelBingoScratchCard::onStartEventTimer()
{
    m_fuse->light(getThemeResId());
}

// The rewards

Picture* PanelBingoScratchCard::getPicRewardBg(int32_t row, int32_t col) const
{
    const auto found = m_rewardBgs.find(GameDefine::formatBingoRuleKey(row, col));
    return found != m_rewardBgs.end() ? found->second : nullptr;
}

void PanelBingoScratchCard::onScratchRangeEvent()
{
    // A range may span several cells, but its reward is laid once, under the first.
    for (const auto& range : HandlerTournament::getInstance().getScratchRangePos()) {
        if (range.card == getCardIndex() && !range.cells.empty())
            layReward(range.cells.front(), range.reward);
    }
}

void PanelBingoScratchCard::layReward(const _ST_POS& first, const _ST_REWARD& reward)
{
    const ButtonLottery* cell = getBtnLottery(first.row, first.column);
    if (!cell)
        return LogUtil::error("Error Scratch card button index");
    if (!m_PicRewardBgTemplate || !m_RwardItem)
        return;

    Picture* background = m_PanelBottom->addChild(cloneWindow(*m_PicRewardBgTemplate));
    background->setPosition(cell->getPosition());
    // The clone is emptied first so that the item becomes child 0, which is where playScratchAnim
    // looks for it.
    background->removeAllChildren();
    PanelCommonRewadItem* item = background->addChild(m_RwardItem->clone());
    item->setReward(reward);
    CoordinateUtil::centerWindowToParent(item);
    m_rewardBgs[GameDefine::formatBingoRuleKey(first.row, first.column)] = background;
}

void PanelBingoScratchCard::onGetScratchCardReward()
{
    const auto& trigger = HandlerTournament::getInstance().getScratchCardReward();
    if (trigger.cell.card == getCardIndex())
        playScratchAnim(trigger);
}

void PanelBingoScratchCard::playScratchAnim(const HandlerTournament::SCRATCH_CARD_POS_tag& trigger)
{
    const auto [card, row, col] = trigger.cell;
    if (!getBtnLottery(row, col))
        return LogUtil::error("Error Scratch card button index");
    Picture* background = getPicRewardBg(row, col);
    if (!background)
        return LogUtil::error("Error Scratch card pic reward bg nPosX = %d, nPosY = %d", row, col);
    const IWindow* item = background->getChild(0);
    if (!item)
        return LogUtil::error("get reawd panel failed");

    // The copy will live in m_PanelTop, so the item's screen position is made relative to that
    // panel and the copy starts right over the original.
    const Point start = item->getScreenPosition() - m_PanelTop->getScreenPosition();
    const Point risen = start - Point{0, 55};
    PanelCommonRewadItem* copy = m_PanelTop->addChild(m_RwardItem->clone());
    copy->setReward(trigger.reward);
    copy->setPosition(start);
    copy->setVisible(false);

    // The background swells by 5 percent, shrinks back and flashes. Only then does the copy
    // appear, rise 55 pixels in nine frames and fade over the last 15 in three, after which it
    // removes itself.
    play(atl::play(
        this,
        sequence(scaleTo(background, 1, 1.05f, 0.4f), scaleTo(background, 1.05f, 1, 4 * kFrame), delay(3 * kFrame),
                 whiten(background, 0.5f, 0, 13 * kFrame), call([copy] { copy->setVisible(true); }),
                 moveTo(copy, start, risen, 9 * kFrame),
                 combine(moveTo(copy, risen, start - Point{0, 70}, 3 * kFrame), alphaTo(copy, 1, 0, 3 * kFrame)),
                 call([copy] { copy->removeFromParent(); })),
        "ScratchCardATL"));
}

// The events

void PanelBingoScratchCard::onAddScratchEvent(const HandlerTournamentEvent& event)
{
    for (const _ST_CARD_POS& place : HandlerTournament::getInstance().getScratchEventPos()) {
        if (auto* cell = place.card == getCardIndex() ? getScratchCell(place.row, place.column) : nullptr)
            playGenerateEventAnim(*cell, event.value);
    }
}

void PanelBingoScratchCard::playGenerateEventAnim(ButtonLotteryScartchCard& cell, int32_t event)
{
    Picture* bomb = m_fuse->getEventIcon(event);
    if (!bomb)
        return;
    const Point way = cell.getScreenPosition() + cell.getPicEventPos() - bomb->getScreenPosition();
    // Five frames for the bomb to fade, plus the way at kArrowSpeed: 300 across and 400 down is
    // 500 pixels, which adds 0.25 s.
    const float flightTime = 5 * kFrame + std::hypot(way.x, way.y) / kArrowSpeed;

    auto flow = atl::group("GenerateEventATL");
    flow->then(atl::play(
        this, combine(alphaTo(bomb, 1, 0, 5 * kFrame), scaleTo(bomb, ScratchFuse::BMOB_SCALE, 1, 5 * kFrame))));
    // Tied to the start of the group instead of the step before, so the boom goes off 2.5 frames
    // in, while the bomb is still fading.
    flow->addSubTimeLine(atl::call(this, [this, event] { m_fuse->onPlayBoomMovieClip(event); }), nullptr,
                         2.5f * kFrame);
    flow->then(atl::call(this, [this, &cell, event] { onFlyParticleToLottery(cell, event); }), 2 * kFrame);
    // The flash waits out the reckoned flight time; nothing here listens for the arrow's landing.
    flow->then(atl::play(this, whiten(cell.getPicBg(), 0.8f, 0, 14 * kFrame)), flightTime);
    flow->then(atl::call(this, [this, &cell] { onShineScratchEventBorder(cell); }));
    play(flow);
}

void PanelBingoScratchCard::onFlyParticleToLottery(const ButtonLottery& cell, int32_t event)
{
    const Picture* bomb = m_fuse->getEventIcon(event);
    if (const auto arrow = bomb ? FlyStarParticle::create("particles/fly_arrow.plist") : nullptr) {
        arrow->play(UiSystem::getInstance().getParticleScreen(),
                    CoordinateUtil::uiPosition2ScenePosition(bomb->getScreenPositionCenter()),
                    CoordinateUtil::uiPosition2ScenePosition(cell.getScreenPositionCenter()));
    }
}

void PanelBingoScratchCard::onShineScratchEventBorder(ButtonLotteryScartchCard& cell)
{
    // If the cell was daubed during the flight its mark stays hidden. It still joins the list,
    // where a change of alpha shows nothing.
    cell.setScratchEvent();
    m_shiningMarks.push_back(cell.getPicScratchEvent());
    playShineBorder(true);
}

void PanelBingoScratchCard::playShineBorder(bool on)
{
    // The list is read anew at each step, so a mark that joins late shines in time with the rest
    // and the running loop need not be restarted.
    const auto setAlpha = [this](float alpha) {
        for (Picture* mark : m_shiningMarks)
            mark->setAlpha(alpha);
    };
    if (!on)
        m_shine.cancel();
    else if (!m_shine.isActive())
        m_shine.run(loop(kForever, sequence(lerp(setAlpha, 1, 0, 1), lerp(setAlpha, 0, 1, 1))));
}

// The win

void PanelBingoScratchCard::playWinAct()
{
    // The exchange lets the first call on a won card through and turns back later ones until
    // reset. isWon is tested first, so a call before the win does not use up that one chance.
    if (!isWon() || std::exchange(m_winPlayed, true))
        return;
    if (HandlerGame::getInstance().isPropBingo(getCardIndex()))
        playPropBingoATL();
    else
        PanelBingo::playWinAct();
}

void PanelBingoScratchCard::playPropBingoATL()
{
    const auto flow = atl::timed(this, 2, &PanelBingoScratchCard::scratchEverything, "PropBingoATL");
    // The base act is called directly, on a stop or at the start of a skip, because this class's
    // playWinAct would be turned back by m_winPlayed.
    flow->setOnStop([this] { PanelBingo::playWinAct(); });
    flow->setOnSkipBegin([this] { PanelBingo::playWinAct(); });
    play(flow);
}

void PanelBingoScratchCard::scratchEverything()
{
    for (int32_t index = 0; index < getRowNum() * getColNum(); ++index) {
        // On a card of five columns, index 7 is row 1, column 2.
        auto* cell = getScratchCell(index / getColNum(), index % getColNum());
        if (!cell || cell->isLocked())
            continue;
        cell->setLocked(true);
        cell->setAutoMark(true);
        cell->setChecked(true);
        cell->hideEffect();
        cell->doMarkEnd(true);
        // onBeginMark, which fades the foil in an ordinary daub, is not called here, so the fade
        // is started by hand.
        cell->fadeOutBg();
    }
}
