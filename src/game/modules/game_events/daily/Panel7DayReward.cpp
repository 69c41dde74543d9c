/*
 * Runs a daily prize wheel, its row of days, and a progress bar with a special reward. A click
 * just sends a request to HandlerLobby; the acknowledgement event brings the result and starts the
 * wheel. While it turns, onSystemUpdate advances m_run each frame and redraws through updateUi,
 * until stopSpin ends the run and claimRewrad shows the winnings. updateUi derives the widgets
 * from the handlers and from m_spinning, m_claimed, m_total and m_shownValue, so code that changes
 * these calls it afterwards.
 */
#include "game/modules/game_events/daily/Panel7DayReward.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/Random.h"
#include "base/Saturating.h"
#include "game/effects/LoopingClips.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/common/RewardIcon.h"
#include "game/modules/game_events/EventPageUtil.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/star/HandlerStar.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimeUtil.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"
#include "ui/widgets/ScrollContainer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float kTurn = 360;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Whole turns, so the run-up lengthens the spin without changing the segment it ends on.
constexpr float kRunUp = 2 * kTurn;
constexpr float kJitter = 0.3f;  ///< Of a segment, to either side.
constexpr float kCruiseSeconds = 1.5f;
constexpr float kBrakingSeconds = 1;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kClaimSeconds = 1.3f;

ActionPtr flash(IWindow* window, float peakAlpha, int times, float halfPeriod)
{
    return UiAnimationUtil::actScaleAndAlpha(window, 1, peakAlpha, times, 0, halfPeriod, halfPeriod, 0, {1, 1}, {1, 1});
}

void follow(IWindow& follower, const IWindow& button)
{
    follower.setEnable(button.isEnable());
    follower.setVisible(button.isVisible());
}

}  // namespace

Panel7DayReward::Panel7DayReward() = default;
Panel7DayReward::~Panel7DayReward() = default;

bool Panel7DayReward::postAttachedFromXml()
{
    m_BtnReceive = requireChild("m_BtnReceive");
    m_LblReward = m_BtnReceive->requireChild<Label>("m_LblReward");
    m_PanelSpecialRewardShow = requireChild("m_PanelSpecialRewardShow");
    m_LblSpecialRewardCount = m_PanelSpecialRewardShow->requireChild<Label>("m_LblSpecialRewardCount");
    m_PicSpecialReward = m_PanelSpecialRewardShow->requireChild<Picture>("m_PicSpecialReward");
    // Kept from the layout because the panel is later also shown starting from the receive button;
    // the special reward starts from this place.
    m_rewardShowHome = m_PanelSpecialRewardShow->getPosition();
    m_days.bind(*requireChild<ScrollContainer>("m_PanelDays/m_ScrollContainerDay"));
    bindWheel(*requireChild("m_PanelNumber"));
    bindSpecialReward(*requireChild("m_PanelSpecialReward"));
    listenToLobby();
    return true;
}

void Panel7DayReward::bindWheel(IWindow& panel)
{
    m_BtnSpin = panel.requireChild("m_BtnSpin");
    m_BtnSpin->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &Panel7DayReward::onSpinClicked);
    m_BtnStar = panel.requireChild("m_BtnStar");
    m_BtnStar->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] { EventPageUtil::showStarDialog(); });
    m_PicWheel = panel.requireChild("m_PicWheel");
    // The label's layout data is saved here because writeWheelValues removes the wheel's children,
    // this label among them, and builds its labels from the data.
    m_valueLayout = m_PicWheel->requireChild<Label>("m_LblValue")->getXmlData();
    m_PicSpin = panel.requireChild("m_PicSpin");
    m_LblSpinCount = panel.requireChild<Label>("m_LblSpinCount");
    m_PicIndicatorLight = panel.requireChild("m_PicIndicatorLight");
    m_PicIndicatorDark = panel.requireChild("m_PicIndicatorDark");
    m_PicSpinAll = panel.requireChild("m_PicSpinAll");
    m_PicStarAll = panel.requireChild("m_PicStarAll");
    m_PanelCountDown = panel.requireChild("m_PanelCountDown");
    m_LblCountDownTime = m_PanelCountDown->requireChild<Label>("m_LblCountDownTime");
}

void Panel7DayReward::bindSpecialReward(IWindow& panel)
{
    m_BtnSpecialReward = panel.requireChild("m_BtnSpecialReward");
    m_BtnSpecialReward->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &Panel7DayReward::onSpecialRewardClicked);
    m_PanelSpecialMC = panel.requireChild("m_PanelSpecialMC");
    m_LblPercent = panel.requireChild<Label>("m_LblPercent");
    m_ProgressBarH = panel.requireChild<ProgressBarH>("m_ProgressBarH");
    m_LblBonusText = panel.requireChild("m_LblBonusText");
    m_LblBonusReady = panel.requireChild("m_LblBonusReady");
}

void Panel7DayReward::listenToLobby()
{
    HandlerLobby& lobby = HandlerLobby::getInstance();
    lobby.registerEvent(HandlerLobbyEvent::SEVEN_DAYS_REWARD_SPIN_ACK, this, &Panel7DayReward::onSpinAck);
    lobby.registerEvent(HandlerLobbyEvent::SEVEN_DAYS_SCHEDULE_ACK, this, &Panel7DayReward::onScheduleAck);
    lobby.registerEvent(HandlerLobbyEvent::SEVEN_DAYS_REWARD_INIT, this, &Panel7DayReward::setupUi);
    lobby.registerEvent(HandlerLobbyEvent::SEVEN_DAYS_TIMER, this, &Panel7DayReward::onAddTimer);
    lobby.registerEvent(HandlerLobbyEvent::SEVEN_DAYS_TIME_OVER, this, &Panel7DayReward::removeRewardTimer);
}

// Can also run in the middle of a spin, through SEVEN_DAYS_REWARD_INIT. The run is therefore reset
// only when the wheel is idle, and the shown value is cleared only when the day has changed.
void Panel7DayReward::setupUi()
{
    const int32_t today = HandlerLobby::getInstance().getCurDay();
    if (std::exchange(m_shownDay, today) != today)
        m_shownValue = 0;
    if (!m_spinning)
        m_run = {};
    writeWheelValues();
    showDays();
    updateUi();
    onAddTimer();
}

/// The layout's one label stands under the pointer. The wheel turns clockwise, so the values run the other way.
void Panel7DayReward::writeWheelValues()
{
    m_PicWheel->removeAllChildren();
    const std::vector<int32_t>& values = HandlerLobby::getInstance().getTableNum();
    for (size_t index = 0; index < values.size(); ++index) {
        Label* label = m_PicWheel->addChild(m_valueLayout.create<Label>());
        if (!label)
            return;
        // Puts the anchor on the wheel's hub, measured in label heights, so that rotating a label
        // swings it around the wheel. With a wheel 400 high and a label 30 high at y 20, the hub
        // is 180 away and the anchor's y is 6.
        const float toHub = m_PicWheel->getSize().height / 2 - label->getPosition().y;
        label->setAchorPoint({0.5f, toHub / label->getSize().height});
        label->setRotation(kTurn * kRadiansPerDegree * static_cast<float>(index) / static_cast<float>(values.size()));
        label->setInt(values[index]);
    }
}

void Panel7DayReward::showDays()
{
    const HandlerLobby& lobby = HandlerLobby::getInstance();
    m_LblSpinCount->setText(StringFormater::strFormatCount(lobby.getLeftSpin()));
    m_days.show(lobby.getCurDay(), lobby.getLeftSpin(), lobby.getSpinCount());
}

void Panel7DayReward::updateUi()
{
    // The sign is the reverse of the labels' own rotation. With 8 values the label at index 1 is
    // turned by 45 degrees, so a run position of 45 brings it back under the pointer.
    m_PicWheel->setRotation(-m_run.getPosition() * kRadiansPerDegree);
    m_LblReward->setInt(m_shownValue);

    // The light changes every 0.1 seconds: 0.15 seconds into a spin gives 1 and is lit, 0.25 gives
    // 2 and is dark.
    const bool lit = m_spinning && static_cast<int>(m_run.getElapsed() / kBlinkSeconds) % 2 != 0;
    m_PicIndicatorLight->setVisible(lit);
    m_PicIndicatorDark->setVisible(!lit);
    updateButtons();
    updateSpecialReward();
}

// The spin button gives way to the star button when no spins are left, the wheel is at rest and
// the player is no star member. A member in the same state keeps the spin button, disabled, and
// sees the countdown. During the last spin neither the star button nor the countdown appears yet.
void Panel7DayReward::updateButtons()
{
    const bool hasSpins = HandlerLobby::getInstance().getLeftSpin() >= 1;
    const bool member = HandlerStar::getInstance().isStar();
    const bool doneForToday = !hasSpins && !m_spinning;

    m_PicSpin->setVisible(hasSpins);
    m_LblSpinCount->setVisible(hasSpins);
    m_BtnStar->setVisible(doneForToday && !member);
    m_PanelCountDown->setVisible(doneForToday && member);
    m_BtnSpin->setVisible(!m_BtnStar->isVisible());
    m_BtnSpin->setEnable(hasSpins && !m_spinning && !m_claimed);
    m_BtnReceive->setEnable(!m_spinning && m_total >= 1);
    showSpinAction(m_BtnSpin->isEnable());
    // Copied last, once both buttons have their final state for this update.
    follow(*m_PicSpinAll, *m_BtnSpin);
    follow(*m_PicStarAll, *m_BtnStar);
}

void Panel7DayReward::updateSpecialReward()
{
    const HandlerLobby& lobby = HandlerLobby::getInstance();
    const int32_t goal = lobby.getMaxSchedule();
    // A goal below 1 counts as 0 percent, which also avoids dividing by zero. Otherwise the
    // division rounds down, so 3 of 7 gives 42 and the bonus is not ready before the goal is
    // really reached.
    const int32_t percent = goal < 1 ? 0 : std::min(saturating::multiply(lobby.getSchedule(), 100) / goal, 100);
    const bool ready = percent == 100;

    m_LblPercent->setText(strformat("%d%%", percent));
    m_ProgressBarH->setProgress(percent, 100);
    m_LblPercent->setVisible(!ready);
    m_LblBonusText->setVisible(!ready);
    m_LblBonusReady->setVisible(ready);
    m_BtnSpecialReward->setEnable(ready);
    showSpecialRewardButtonAction(ready);
}

// Called on every frame of a spin through updateUi, so a pulse already running is left alone
// instead of being restarted. Cancelling can stop it in mid-flash, hence the alpha is put back to
// 1.
void Panel7DayReward::showSpinAction(bool show)
{
    if (!show) {
        m_spinPulse.cancel();
        m_BtnSpin->setAlpha(1);
    } else if (!m_spinPulse.isActive()) {
        m_spinPulse.run(flash(m_BtnSpin, 1.5f, act::kForever, 0.4f));
    }
}

void Panel7DayReward::showSpecialRewardButtonAction(bool show)
{
    m_PanelSpecialMC->setVisible(show);
    if (!show) {
        m_PanelSpecialMC->removeAllNodes();
        // Cleared together with the nodes, since a pointer left set would keep the glow from being
        // created the next time.
        m_specialGlow = nullptr;
    } else if (!m_specialGlow) {
        m_specialGlow = LoopingClips::playGlow(*m_PanelSpecialMC, Effect::kFollowing, 0.5f);
    }
}

void Panel7DayReward::showSpecialRewardAction(const std::string& amount, std::string_view icon, Point start)
{
    m_LblSpecialRewardCount->setText(amount);
    m_PicSpecialReward->setPieceInfo(icon);
    m_rise.play(*m_PanelSpecialRewardShow, start);
}

// Takes the nearest segment, ignoring whole turns. With 8 segments 765 degrees is 2.125 turns, and
// 0.125 * 8 gives index 1. At 719 degrees the rounding gives 8, one past the end, which wraps to
// 0.
size_t Panel7DayReward::rotationToIndex(float angle, size_t segments)
{
    const float turns = angle / kTurn;
    const auto index = static_cast<size_t>(std::lround((turns - std::floor(turns)) * static_cast<float>(segments)));
    return index < segments ? index : 0;
}

void Panel7DayReward::onSpinClicked()
{
    m_claimed = false;
    HandlerLobby::getInstance().request7DaysRewardSpin();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_SPIN_7_DAY);
}

void Panel7DayReward::onSpinAck()
{
    const HandlerLobby& lobby = HandlerLobby::getInstance();
    // A nonzero result starts no spin and adds no bonus; the page is just refreshed.
    if (lobby.getSpinResult() != 0) {
        updateUi();
        return;
    }

    if (lobby.getTableNum().empty()) {
        // With no values there is no segment to aim at, so a run of zero length stands in and the
        // bonus still passes through the usual steps.
        spin(0, 0, 0);
    } else {
        const float segment = kTurn / static_cast<float>(lobby.getTableNum().size());
        // The spin index counts from 1. With 8 values and index 3 the place is 2, so the target is
        // 720 + 90 degrees, give or take 13.5. The jitter stays below half a segment, so
        // rotationToIndex still rounds to index 2.
        const float place = static_cast<float>(lobby.getSpinIndex()) - 1 + Random::shared().uniform(-kJitter, kJitter);
        spin(kRunUp + place * segment, kCruiseSeconds, kBrakingSeconds);
    }
    m_bonus = lobby.getSpinBonus();
    m_total = saturating::add(m_total, m_bonus);
    showDays();
    updateUi();
    // Pairs with decAddCashsForDisplay in claimRewrad, which takes off the same m_bonus once the
    // wheel has stopped.
    HandlerRole::getInstance().setAddCashsForDisplay(m_bonus, true);
}

// Subscribes to the frame updates that drive the run; stopSpin must undo this, or onSystemUpdate
// would go on being called after the end.
void Panel7DayReward::spin(float target, float linearTime, float easeTime)
{
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &Panel7DayReward::onSystemUpdate);
    m_spinning = true;
    m_shownValue = 0;
    m_run = {target, linearTime, easeTime};
}

void Panel7DayReward::onSystemUpdate(const SystemEvent& event)
{
    m_run.advance(event.dt);
    const std::vector<int32_t>& values = HandlerLobby::getInstance().getTableNum();
    if (m_run.isOver())
        stopSpin();
    else if (!values.empty())
        m_shownValue = values[rotationToIndex(m_run.getPosition(), values.size())];
    // Comes after stopSpin as well, so the last frame already draws the idle state and the final
    // amount.
    updateUi();
}

void Panel7DayReward::stopSpin()
{
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &Panel7DayReward::onSystemUpdate);
    m_spinning = false;
    // The final amount is the bonus from the acknowledgement, not the value last read off the
    // wheel.
    m_shownValue = m_bonus;
    runAction(this, flash(m_LblReward, 2.5f, 2, 0.2f));
    claimRewrad();
}

void Panel7DayReward::claimRewrad()
{
    // Keeps the spin button disabled until the callback below has run, 1.3 seconds later. The
    // total is cleared there and not here, so the amount stays on show in the meantime.
    m_claimed = true;
    showSpecialRewardAction(strformat(locateGetTranslation("+ %d"), m_total), PieceInfoID::ICON_CASH,
                            m_BtnReceive->getPosition());

    HandlerRole& role = HandlerRole::getInstance();
    role.notifyCoinsCrinkle(false, true);
    role.decAddCashsForDisplay(m_bonus);
    role.notifyCoinsUpdate();

    UiSystem::getInstance().scheduleUpdateOnce(kClaimSeconds, this, [this] {
        m_shownValue = 0;
        m_total = 0;
        m_claimed = false;
        updateUi();
    });
}

void Panel7DayReward::onSpecialRewardClicked()
{
    HandlerLobby::getInstance().request7DaySchedule();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_GET_REWARD);
}

// The progress is refreshed for any acknowledgement, but the reward animation is limited to types
// from Coins to Boost; others end here.
void Panel7DayReward::onScheduleAck(const HandlerLobbyEvent& event)
{
    updateUi();
    const _ST_REWARD reward{static_cast<RewardType>(event.rewardType), event.boostId, event.amount};
    if (reward.type < RewardType::Coins || reward.type > RewardType::Boost)
        return;
    showSpecialRewardAction(std::to_string(reward.count), getRewardIcon(reward), m_rewardShowHome);
    HandlerRole::getInstance().notifyCoinsCrinkle(reward);
}

void Panel7DayReward::onAddTimer()
{
    const CustomTimer& wait = HandlerLobby::getInstance().get7DaysTimer();
    if (wait.isTimerOver())
        return;
    // Both setupUi and SEVEN_DAYS_TIMER lead here, so the previous timer goes first; otherwise
    // several would write the same label.
    removeRewardTimer();
    const auto tick = [this, &wait] { setRewardTime(wait.getRemain()); };
    m_timerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, tick, 1, wait.getRemain());
    // Fills in the label at once instead of leaving the old text until the first scheduled tick.
    tick();
}

void Panel7DayReward::removeRewardTimer()
{
    // The id is zeroed as it is handed over, so a later call does not cancel the same timer again.
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_timerId, 0));
}

void Panel7DayReward::setRewardTime(int32_t seconds)
{
    const auto time = TimeUtil::getTimeInfo(seconds);
    m_LblCountDownTime->setText(strformat("%02d:%02d:%02d", time.hours, time.minutes, time.seconds));
}
