/*
 * Keeps the running totals of coins, cash, experience and boosts, and controls when the rest of
 * the screen may show them. setupUi zeroes the totals and holds the round's rewards back;
 * addSummary then adds each hand-over and lets copies of its pictures fly in. At the end either
 * playTotalSummary flies the rewards out or releaseRewards shows them at once, and m_holdingBack
 * keeps the second from following the first.
 */
#include "game/modules/room/summary/PanelTotalSummary.h"

#include "base/Saturating.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/PanelRoom.h"
#include "game/modules/room/RewardFlights.h"
#include "game/utils/GameDefine.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kLandingTime = 0.1f;

void releaseBoosts(int32_t boosts)
{
    // The held amount has to drop before the notice, so that whoever reacts to it reads the new
    // count.
    HandlerProp::getInstance().decAddPropsForDisplay(boosts);
    HandlerProp::getInstance().nofityUpdatePropCounts(0);
}

}  // namespace

bool PanelTotalSummary::postAttachedFromXml()
{
    bindTotal(GAIN::COINS, "m_PanelGetCoin", "m_LblRewardCoins", "m_PicCoins");
    bindTotal(GAIN::CASH, "m_PanelGetCash", "m_LblRewardCashs", "m_PicCashs");
    bindTotal(GAIN::EXP, "m_PanelGetExp", "m_LblRewardExp", "m_PicExps");
    bindTotal(GAIN::BOOSTS, "m_PanelGetProp", "m_LblRewardProp", "m_PicProps");
    return true;
}

void PanelTotalSummary::bindTotal(GAIN gain, std::string_view panel, std::string_view label, std::string_view icon)
{
    IWindow* row = requireChild(panel);
    getTotal(gain).icon = row->requireChild<Picture>(icon);
    getTotal(gain).counter.setRelatedLabel(row->requireChild<Label>(label));
}

void PanelTotalSummary::setupUi()
{
    for (Total& total : m_totals) {
        total.amount = 0;
        total.counter.reset(0);
    }
    holdBackRewards();
}

void PanelTotalSummary::holdBackRewards()
{
    const HandlerGame::RoundSummary& round = HandlerGame::getInstance().getRoundSummary();
    HandlerRole::getInstance().setAddCashsForDisplay(round.cash, false);
    HandlerRole::getInstance().setAddCoinsForDisplay(round.coins, false);
    HandlerProp::getInstance().setAddPropsForDisplay(round.boosts);
    m_holdingBack = true;
}

void PanelTotalSummary::releaseRewards()
{
    if (!std::exchange(m_holdingBack, false))
        return;
    const HandlerGame::RoundSummary& round = HandlerGame::getInstance().getRoundSummary();
    HandlerRole& role = HandlerRole::getInstance();
    // These amounts are read from the record again, so they match what was held only if the record
    // has not changed since holdBackRewards.
    role.decAddCashsForDisplay(round.cash);
    role.decAddCoinsForDisplay(round.coins);
    role.notifyCoinsUpdate();
    releaseBoosts(round.boosts);
}

void PanelTotalSummary::addSummary(const std::array<Gain, 4>& gains)
{
    // If one picture flies, the other gains wait as well, even one without a picture, so that all
    // counts start together as the copies land.
    const bool flies = std::ranges::any_of(gains, [](const Gain& gain) { return gain.amount != 0 && gain.source; });
    for (size_t index = 0; index < gains.size(); ++index) {
        const Gain& gain = gains[index];
        if (gain.amount == 0)
            continue;
        Total& total = m_totals[index];
        if (gain.source)
            flyIn(*gain.source, *total.icon);
        // The amount is raised at once and only the label lags: 100 plus a gain of 50 stores 150,
        // and with a flight the label counts from 100 to 150 after 0.6 seconds. A hand-over that
        // comes during a count therefore starts from the right sum.
        const int64_t before = std::exchange(total.amount, saturating::add(total.amount, gain.amount));
        total.counter.play(before, total.amount, flies ? kFlightTime + kLandingTime : 0);
    }
}

void PanelTotalSummary::flyIn(const Picture& source, const Picture& target)
{
    Picture* copy = liftCopy(source, *UiSystem::getInstance().getParticleScreen());
    // Half the copy's size is taken off so that it ends up centred on the target: a centre at 200
    // and a width of 40 give 180.
    const Point to = target.getScreenPositionCenter() - halfOf(copy->getSize());
    copy->setAlpha(0);
    runAction(copy, protect(sequence(
                        combine(moveTo(copy, copy->getPosition(), to, kFlightTime), alphaTo(copy, 0, 1, kFlightTime)),
                        combine(scaleTo(copy, 1, 1.2f, kLandingTime), alphaTo(copy, 1, 0.2f, kLandingTime)),
                        call([copy] { copy->removeFromParent(); }))));
}

bool PanelTotalSummary::playTotalSummary()
{
    // From here the flights take over the held amounts, so a later releaseRewards must not take
    // them off a second time.
    m_holdingBack = false;
    const HandlerGame::RoundSummary& round = HandlerGame::getInstance().getRoundSummary();
    if (round.coins != 0)
        flyMoneyToTopBar(RewardType::Coins, round.coins, *getTotal(GAIN::COINS).icon);
    if (round.cash != 0)
        flyMoneyToTopBar(RewardType::Cash, round.cash, *getTotal(GAIN::CASH).icon);
    if (round.boosts != 0)
        flyBoostsOut(round.boosts);
    // Experience has no flight out and does not count here.
    return round.coins != 0 || round.cash != 0 || round.boosts != 0;
}

void PanelTotalSummary::flyBoostsOut(int32_t boosts)
{
    constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
    constexpr Point kArriving{2.3f, 2.3f};
    constexpr Point kBursting{2.3f * 1.586f, 2.3f * 1.586f};
    Picture* copy = liftCopy(*getTotal(GAIN::BOOSTS).icon, *UiSystem::getInstance().getParticleScreen());
    const Point to = PanelRoom::getInstance().getBuyPropBtnScreenCenterPos() - halfOf(copy->getSize());
    copy->setAlpha(0.23f);
    // The flight takes 14 + 4 + 4 = 22 frames. The scale grows to 2.3, bursts to about 3.65 and
    // falls back while the copy fades to nothing.
    runAction(copy,
              protect(sequence(UiAnimationUtil::actMoveAndAlphaScale(
                                   copy, 0.23f, 0.8f, 14 * kFrame, copy->getPosition(), to, {1.33f, 1.33f}, kArriving),
                               UiAnimationUtil::actTintAndScaleTo(copy, 4 * kFrame, kArriving, kBursting,
                                                                  {1, 1, 1, 0.8f}, {2, 2, 2, 0.5f}),
                               UiAnimationUtil::actTintAndScaleTo(copy, 4 * kFrame, kBursting, kArriving,
                                                                  {2, 2, 2, 0.5f}, {2, 2, 2, 0}),
                               call([copy, boosts] {
                                   // The boosts are released only now, so the displayed count
                                   // changes as the copy arrives.
                                   releaseBoosts(boosts);
                                   copy->removeFromParent();
                               }))));
}
