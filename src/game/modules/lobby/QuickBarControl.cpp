/*
 * Runs the lobby's side bars and the star button: it counts the rewards that wait, sets the count
 * tips and turns the left bar's icons over in rotation. Handler events lead to
 * updateNewRewardsCounts, which counts everything afresh and rebuilds the rotation unless m_stayOn
 * holds one icon. initialize has to come first, because it finds the windows and registers for the
 * events. The rotation is a timer that starts m_flip, and stopFlip ends both before another icon
 * is put up.
 */
#include "game/modules/lobby/QuickBarControl.h"

#include "base/Saturating.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/effects/LoopingClips.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/earn_coin/DialogEarnCoin.h"
#include "game/modules/earn_coin/HandlerEarnCoin.h"
#include "game/modules/game_events/HandlerEventCenter.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/modules/game_events/red_gem/HandlerRedGem.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/newbie/DialogNewbieTask.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/recharge/HandlerRecharge.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/star/HandlerStar.h"
#include "game/scene/SceneMgr.h"
#include "game/utils/GameDefine.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr float kSlideTime = 7 * kFrame;
constexpr float kFlipInterval = 10;

bool isChargeGiftWaiting()
{
    return !HandlerRecharge::getInstance().isChargeGiftFetched();
}

bool isLoginRewardWaiting()
{
    return HandlerLobby::getInstance().getLoginReward().timer.isTimerOver();
}

int countWaitingRewards()
{
    const HandlerEventCenter& events = HandlerEventCenter::getInstance();
    // Added up in 64 bits, so large counts cannot overflow on the way, and brought into the range
    // of int only at the end. A negative number of free plays counts as 0 and takes nothing from
    // the other rewards.
    return saturating::cast<int>(int64_t{HandlerLobby::getInstance().getLeftSpin()} + (isLoginRewardWaiting() ? 1 : 0) +
                                 events.getGemsTreeCount() + events.getLevelAwardCount() +
                                 HandlerGoldWashing::getInstance().getFullBagCount() +
                                 HandlerCommonExchange::getInstance().getCanCollectNum() +
                                 std::max(HandlerRedGem::getInstance().getFreePlaysLeft(), 0));
}

}  // namespace

void QuickBarControl::initialize(IWindow& lobby, IWindow& topBar)
{
    IWindow* left = lobby.requireChild("m_PanelLeftBar");
    IWindow* right = lobby.requireChild("m_PanelRightBar");
    // Each bar keeps its window, its resting place and its place off screen. The resting place is
    // read here, so the bars must not have slid yet. A left bar 120 wide hides at x -120, and the
    // right bar hides at the screen's design width.
    m_bars = {
        {{left, left->getPosition(), {-left->getSize().width, left->getPosition().y}},
         {right, right->getPosition(), {UiSystem::getInstance().getDesignScreenSize().width, right->getPosition().y}}}};

    m_PicBorder = left->requireChild("m_PicBorder");
    m_PanelSweep = left->requireChild("m_PanelSweep");
    m_PicCountTipDailyRewards = left->requireChild<PictureCountTip>("m_PicCountTipDailyRewards");
    // ICON values index this array, so the order here has to match them.
    m_icons = {left->requireChild<Button>("m_BtnFristRecharge"), left->requireChild<Button>("m_BtnLoginReward"),
               left->requireChild<Button>("m_BtnDailyBonus")};
    for (IWindow* icon : m_icons) {
        icon->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                            [] { SceneMgr::getInstance().pushSubScene(SCENE_IDS::EVENT_CENTER); });
    }
    m_BtnStar = topBar.requireChild<Button>("m_BtnStar");
    m_PicStar = m_BtnStar->requireChild("m_PicStar");
    m_PicCountTipStar = m_BtnStar->requireChild<PictureCountTip>("m_PicCountTipStar");
    m_PicCountTipEarnCoins = right->requireChild<PictureCountTip>("m_BtnEarnCoin/m_PicCountTipEarnCoins");
    right->requireChild<Button>("m_BtnEarnCoin")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] {
        // While the guide's help task is on, the click opens the task dialog instead of the coin
        // dialog and reports the task as over.
        if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelpTask()) {
            DialogNewbieTask::getInstance().show();
            guide.onTaskOver();
        } else {
            DialogEarnCoin::getInstance().show();
        }
    });

    listenToHandlers();
    // The handlers may have their data already, and then no event need come, so the tips are
    // filled once by hand.
    updateStarState();
    updateNewRewardsCounts();
}

void QuickBarControl::listenToHandlers()
{
    // The recount takes nothing from the event, so one method serves all these sources. A reward
    // added to countWaitingRewards needs its event listed here too, or the tip stays out of date
    // until another event comes.
    const auto recountOn = [this](IEventDispatcher& handler, std::string_view id) {
        handler.registerEvent(id, this, &QuickBarControl::updateNewRewardsCounts);
    };
    recountOn(HandlerLobby::getInstance(), HandlerLobbyEvent::SEVEN_DAYS_REWARD_INIT);
    recountOn(HandlerLobby::getInstance(), HandlerLobbyEvent::SEVEN_DAYS_REWARD_SPIN_ACK);
    recountOn(HandlerLobby::getInstance(), HandlerLobbyEvent::LOGIN_REWARD_TIMER);
    recountOn(HandlerLobby::getInstance(), HandlerLobbyEvent::LOGIN_REWARD_TIME_OVER);
    recountOn(HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_LEVEL_UPDATED);
    recountOn(HandlerEarnCoin::getInstance(), HandlerEarnCoinEvent::EVENT_UPDATE_COLLECT_NUM);
    recountOn(HandlerEventCenter::getInstance(), HandlerEventCenterEvent::EVENT_GEMS_TREE_CHANGED);
    recountOn(HandlerEventCenter::getInstance(), HandlerEventCenterEvent::LEVEL_AWARD_INFO);
    recountOn(HandlerCommonExchange::getInstance(), HandlerCommonExchangeEvent::EVENT_NOTIFY_CAN_COLLECT_NUM);
    recountOn(HandlerGoldWashing::getInstance(), HandlerGoldWashingEvent::EVENT_UPDATE_BAG_CAPACITY_STATE);
    recountOn(HandlerRedGem::getInstance(), HandlerRedGemEvent::EVENT_RUBY_INFO);
    recountOn(HandlerRecharge::getInstance(), HandlerRechargeEvent::EVENT_FIRST_RECHARGE_INFO);
    recountOn(HandlerRecharge::getInstance(), HandlerRechargeEvent::EVENT_FIRST_RECHARGE_RESULT);

    for (const auto id : {HandlerStarEvent::EVENT_GET_VIP_INFO, HandlerStarEvent::EVENT_UPDATE_VIP_INFO,
                          HandlerStarEvent::EVENT_COLLECT_FREE_STAR})
        HandlerStar::getInstance().registerEvent(id, this, &QuickBarControl::updateStarState);
}

void QuickBarControl::updateStarState()
{
    constexpr float kNoMemberAlpha = 0.7f;
    const HandlerStar& star = HandlerStar::getInstance();
    m_PicStar->setAlpha(star.isStar() ? 1 : kNoMemberAlpha);
    // Depends only on the free star, so the tip counts 1 for players who are not members as well.
    m_PicCountTipStar->setCount(star.isCollectedFreeStar() ? 0 : 1);
}

void QuickBarControl::updateNewRewardsCounts()
{
    m_PicCountTipDailyRewards->setCount(countWaitingRewards());
    m_PicCountTipEarnCoins->setCount(HandlerEarnCoin::getInstance().getCollectableCount());
    showBonusClip(isChargeGiftWaiting());
    // A held icon must not be replaced by a recount. The tips above are still updated, and
    // setModeInfo rebuilds the rotation when the hold ends.
    if (!m_stayOn)
        calculateNeedFlipIcon();
}

void QuickBarControl::showBonusClip(bool shown)
{
    // Recounts come often; without this check each one would start the glow again while it is
    // already playing.
    if (!assignIfChanged(m_bonusClipShown, shown))
        return;
    if (shown)
        LoopingClips::playGlow(*m_PanelSweep, Effect::kFollowing);
    else
        m_PanelSweep->removeAllNodes();
}

void QuickBarControl::calculateNeedFlipIcon()
{
    // The order of the checks is the order of the turns. A waiting charge gift brings in
    // ICON_DAILY_BONUS, and spins left bring in ICON_FIRST_RECHARGE. Each rebuild starts again
    // from the first entry with a new interval.
    m_flipList.clear();
    if (isChargeGiftWaiting())
        m_flipList.push_back(m_icons[ICON_DAILY_BONUS]);
    if (isLoginRewardWaiting())
        m_flipList.push_back(m_icons[ICON_LOGIN_REWARD]);
    if (HandlerLobby::getInstance().getLeftSpin() > 0)
        m_flipList.push_back(m_icons[ICON_FIRST_RECHARGE]);
    startFlip();
}

void QuickBarControl::startFlip()
{
    // Hides all the icons, so exactly one has to be shown next: the first of the list, or
    // ICON_DAILY_BONUS when nothing waits.
    stopFlip();
    (m_flipList.empty() ? m_icons[ICON_DAILY_BONUS] : m_flipList.front())->setVisible(true);
    // updateFlip reads entries 0 and 1, so the timer runs only with two or more. A single icon
    // stays still.
    if (m_flipList.size() > 1) {
        m_flipTimerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, &QuickBarControl::updateFlip,
                                                                             kFlipInterval, TimerDispatcher::kForever);
    }
}

void QuickBarControl::stopFlip()
{
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_flipTimerId, 0));
    // Cancelled before the icons are reset, or a running flip would go on changing them.
    m_flip.cancel();
    // A flip cut short can leave an icon narrow or two icons half exchanged. All are hidden at
    // full scale, and the caller shows the one it wants.
    for (IWindow* icon : m_icons) {
        icon->setVisible(false);
        icon->setScale(1);
    }
    // The shine may have been stopped between two colours.
    m_PicBorder->setTintColor(UiAnimationUtil::DEFAULT_SHINE_COLOR_FROM);
}

void QuickBarControl::updateFlip()
{
    constexpr float kShineTime = 0.3f;
    m_flip.run(act::sequence(UiAnimationUtil::getShineAction(m_PicBorder, 0, 2, kShineTime,
                                                             UiAnimationUtil::DEFAULT_SHINE_COLOR_FROM,
                                                             UiAnimationUtil::SHINE_BRIGHT_COLOR_TO),
                             actFlipIcon(m_flipList[0], m_flipList[1])));
    // The action already holds its two windows, so the list can turn at once: A, B, C becomes B,
    // C, A, and B, the icon now coming up, is the one to leave next time.
    std::ranges::rotate(m_flipList, m_flipList.begin() + 1);
}

// Imitates a turning card by width: the old icon narrows to 0.2, the two change places, and the
// new one widens past full size to 1.07, falls back to 0.94 and settles at 1. The whole takes 14
// frames.
ActionPtr QuickBarControl::actFlipIcon(IWindow* from, IWindow* to)
{
    constexpr Point kWhole{1, 1};
    constexpr Point kTurning{0.78f, 1};
    constexpr Point kEdgeOn{0.2f, 1.07f};
    constexpr Point kOver{1.07f, 1.07f};
    constexpr Point kUnder{0.94f, 0.94f};

    using namespace act;
    const auto swap = [=] {
        from->setVisible(false);
        // Narrowed before it is shown, or the new icon would appear at full width for a moment.
        // The old one stays hidden and narrow until its next turn or stopFlip.
        to->setScale(kEdgeOn.x, 1);
        to->setVisible(true);
    };
    return sequence(scaleTo(from, kWhole, kTurning, 4 * kFrame), scaleTo(from, kTurning, kEdgeOn, 2 * kFrame),
                    delay(2 * kFrame), call(swap), scaleTo(to, kEdgeOn, kOver, 2 * kFrame),
                    scaleTo(to, kOver, kUnder, 2 * kFrame), scaleTo(to, kUnder, kWhole, 2 * kFrame));
}

void QuickBarControl::setModeInfo(std::optional<ICON> stayOn)
{
    if (!assignIfChanged(m_stayOn, stayOn))
        return;
    if (stayOn) {
        stopFlip();
        m_icons[*stayOn]->setVisible(true);
    } else {
        // m_stayOn is already empty here, so the recount goes on to rebuild the rotation.
        updateNewRewardsCounts();
    }
}

engine::Ref<TimeLine> QuickBarControl::getStayInLoginIconATL()
{
    // Creating the timeline changes nothing yet. The login icon is held from its beginning to its
    // end, when the rotation comes back.
    auto stay = engine::makeRef<ProxyTimeLine>("QuickBarControl:StayInLoginIconATL", this);
    stay->setOnBeginFun([this] { setModeInfo(ICON_LOGIN_REWARD); });
    stay->setOnEnd([this] { setModeInfo(std::nullopt); });
    return stay;
}

void QuickBarControl::playSlideOutAct(ActionCombine& combine) const
{
    for (const Bar& bar : m_bars)
        combine.addAction(act::moveTo(bar.window, bar.home, bar.hidden, kSlideTime));
}

void QuickBarControl::playSlideInAct(ActionCombine& combine) const
{
    for (const Bar& bar : m_bars)
        combine.addAction(act::moveTo(bar.window, bar.hidden, bar.home, kSlideTime));
}

Point QuickBarControl::getStarBtnScreenPos() const
{
    return m_BtnStar->getScreenPositionCenter();
}

Point QuickBarControl::getIconCenterScreenPos() const
{
    // The login icon's place, whichever icon is showing at the moment.
    return m_icons[ICON_LOGIN_REWARD]->getScreenPositionCenter();
}
