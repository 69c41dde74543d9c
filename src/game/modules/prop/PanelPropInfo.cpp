/*
 * Turns the handler's state changes into a queue of animated steps for charging, readiness and
 * cooldown. onChangeState adds a step, startNewAction runs one at a time, and the end of each step
 * schedules the next. Both bars record their value in m_shownProgress, from which the next
 * charging move starts. The ready look loops on a handle of its own, apart from the steps, until a
 * reset or a click on the use button. While a purchase is awaited, a state change goes round the
 * queue.
 */
#include "game/modules/prop/PanelPropInfo.h"

#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/custom_controls/ProgressHighLightBar.h"
#include "game/effects/MovieClipParticle.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/DialogProp.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "game/utils/PieceInfoID.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

#include <algorithm>
#include <cmath>

using namespace act;

namespace {

constexpr float F = GameDefine::SWF_FRAME_TIME;
constexpr float kOvershoot = 0.03f;
// Seconds between two rounds of the ready effects.
constexpr float kReadyPause = 10;

// The result may be null, so users of the clips have to check for it.
engine::Ref<MovieClipParticle> stoppedClip(const std::string& file, IWindow* host)
{
    auto clip = MovieClipParticle::create(file);
    if (clip) {
        clip->bindToWindow(host, Effect::kFollowing);
        clip->stop();
    }
    return clip;
}

}  // namespace

// Defined here, where MovieClipParticle is a complete type; the header only declares it for its
// Ref members.
PanelPropInfo::PanelPropInfo() = default;
PanelPropInfo::~PanelPropInfo() = default;

bool PanelPropInfo::postAttachedFromXml()
{
    m_BtnUse = requireChild<Button>("m_BtnUse");
    m_BtnBuy = requireChild<Button>("m_BtnBuy");
    m_LblState = requireChild<Label>("m_LblState");
    m_PicPropIcon = requireChild<Picture>("m_PicPropIcon");
    m_PanelCoolDown = requireChild<ClipPanel>("m_PanelCoolDown");
    m_PanelReadyUse = requireChild("m_PanelReadyUse");
    m_PanelAddProgress = requireChild<ProgressHighLightBar>("m_PanelAddProgress");
    m_PicCharging = requireChild("m_PicCharging");
    m_PicHintProp = requireChild("m_PicHintProp");
    m_PicNoBoost = requireChild("m_PicNoBoost");

    m_PicHintProp->setVisible(false);
    m_PanelAddProgress->setHighLightOffet(3, 0);
    m_BtnUse->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelPropInfo::onBtnUseClicked);
    m_BtnBuy->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] { DialogProp::getInstance().show(); });
    HandlerProp::getInstance().registerEvent(HandlerPropEvent::EVENT_CHANGE_PROP_STATE, this,
                                             &PanelPropInfo::onChangeState);
    reset(true);
    return true;
}

void PanelPropInfo::onEnterPanel()
{
    // Lets go of clips from an earlier entry, so that entering twice doesn't leave them bound to
    // the window.
    onExitPanel();
    m_progressClip = stoppedClip("movie_clips/jindutiao_1.xml", m_PanelReadyUse);
    if (m_progressClip)
        m_progressClip->setBlendFunc(engine::Blend::Additive);
    m_lightningClip = stoppedClip("movie_clips/shandian.xml", this);
    showLightning(false);
}

void PanelPropInfo::onExitPanel()
{
    for (auto* clip : {&m_progressClip, &m_lightningClip}) {
        // The member is emptied first, and the clip is then unbound from its window through the
        // local reference.
        if (const auto released = std::exchange(*clip, nullptr))
            released->bindToWindow(nullptr);
    }
}

void PanelPropInfo::reset(bool full)
{
    m_BtnUse->setVisible(false);
    m_BtnBuy->setVisible(false);
    m_waitingForPurchase = false;
    m_steps.clear();
    m_readyLoop.cancel();
    // The ready loop may have been cancelled in the middle of a throb, with the label still
    // swollen.
    m_LblState->setScale(1);
    showLightning(false);
    if (full) {
        showEmptyGauge();
        m_PicPropIcon->setVisible(false);
        m_PicCharging->setScale(1);
    }
}

void PanelPropInfo::updateMode()
{
    m_noBoostRoom = HandlerLobby::getInstance().isNoBoostRoom(HandlerRoom::getInstance().getCurrRoomId());
    m_PicNoBoost->setVisible(m_noBoostRoom);
    updateLabelState(PROP_STATE::CHARGING);
}

// Once the buy button is on show, the next change updates the icon, buttons and label directly
// instead of queuing a step.
void PanelPropInfo::onChangeState()
{
    const HandlerProp::PropInfo& gauge = HandlerProp::getInstance().getPropInfo();
    if (!m_waitingForPurchase)
        return setState(gauge.state);
    // Cleared before updateActivedState, which sets it again if there is still no boost, and
    // before updateLabelState, which picks its text by it.
    m_waitingForPurchase = false;
    updateActivedState(gauge.readyPropId);
    updateLabelState(gauge.state);
    LogUtil::debug("waiting buy props");
}

void PanelPropInfo::setState(PROP_STATE state)
{
    const HandlerProp::PropInfo& gauge = HandlerProp::getInstance().getPropInfo();
    // A maximum of 0 counts as an empty gauge and avoids a division by zero.
    const float progress =
        gauge.maximum == 0 ? 0 : static_cast<float>(gauge.current) / static_cast<float>(gauge.maximum);
    // Only the last waiting step is compared. A running step has already left the queue, so an
    // equal one can be queued behind it.
    if (m_steps.empty() || m_steps.back().progress != progress || m_steps.back().state != state) {
        m_steps.push_back({progress, state, state == PROP_STATE::READY ? gauge.readyPropId : 0});
        LogUtil::debug("PPPPPPPPPPPPPP push state progress = %f eState = %d", progress, state);
    }
    startNewAction();
}

void PanelPropInfo::startNewAction()
{
    // Nothing is lost by returning: the step stays queued, and the end of the running one calls
    // this method again.
    if (m_step.isActive()) {
        LogUtil::debug("**PanelPropInfo::startNewAction is return");
        return;
    }
    if (m_steps.empty())
        return;
    // Taken off first: the cooldown's step empties the queue.
    const STATE_SWITCH_INFO_tag next = m_steps.front();
    m_steps.pop_front();
    LogUtil::debug("PanelPropInfo::startNewAction set state eState = %d", next.state);

    auto step = sequence();
    switch (next.state) {
    case PROP_STATE::CHARGING: step->addAction(chargingStep(next.progress)); break;
    case PROP_STATE::COOL_DOWN: step->addAction(coolDownStep()); break;
    case PROP_STATE::READY: step->addAction(readyStep(next.propId)); break;
    case PROP_STATE::NONE: break;
    }
    step->setActionFlag(IAction::FLAG_PROTECTED, true);
    step->registerEvent(ActionEvent::ACTION_STOPPED, this, [this] {
        // Deferred to an update, so that m_step isn't given a new action from within the stop
        // event of its current one.
        UiSystem::getInstance().scheduleUpdateOnce(0, this, &PanelPropInfo::startNewAction);
    });
    m_step.run(std::move(step));
}

// Returns null if the gauge already stands at exactly this value, as there is nothing to move.
ActionPtr PanelPropInfo::chargingStep(float progress)
{
    m_PicPropIcon->setVisible(false);
    m_LblState->setVisible(true);
    if (progress != 0)
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_ADD_PROGRESS);
    return m_shownProgress != progress ? actBatteryProgress(m_shownProgress, progress, PROP_STATE::CHARGING) : nullptr;
}

// The buttons and icon change at once, while the step is being built; the loop starts an update
// later.
ActionPtr PanelPropInfo::readyStep(int32_t propId)
{
    showLightning(true);
    updateActivedState(propId);
    return callNextFrame(&PanelPropInfo::startReadyLoop);
}

ActionPtr PanelPropInfo::coolDownStep()
{
    // Takes effect while the step is being built: steps still waiting are dropped, and the buttons
    // and ready loop go before the fade begins.
    reset(false);
    // With 0 seconds, actBatteryProgress works out a duration itself: a full length at 0.5 a
    // second would take 2 seconds, which is capped at 1.4.
    const auto seconds = static_cast<float>(HandlerProp::getInstance().getCoolDownSecs());
    return sequence(alphaTo(m_PicPropIcon, 1, 0, 0.33f), call([this] { showCoolDownLook(); }),
                    actBatteryProgress(1, 0, PROP_STATE::COOL_DOWN, seconds),
                    callNextFrame(&PanelPropInfo::showChargingLook));
}

ActionPtr PanelPropInfo::actBatteryProgress(float from, float to, PROP_STATE state, float duration)
{
    if (duration == 0)
        duration = std::min(TIME_MAX_PROGRESS, std::abs(to - from) / SPEED_FIRE_PROGRESS);
    // Any target but empty is drawn a little further, up to full: 0.6 becomes 0.63, and 0.98
    // becomes 1. The duration above still follows from the target as given.
    if (to != 0)
        to = std::min(to + kOvershoot, 1.0f);
    if (state != PROP_STATE::CHARGING)
        return lerp(this, &PanelPropInfo::setCoolDownBar, from, to, duration);
    ActionPtr move = lerp(this, &PanelPropInfo::setGauge, from, to, duration);
    // This easing runs past its target and comes back, so a move to a full gauge goes without it.
    if (to < 1)
        move->setupTweenAndEase(TweenUtil::TWEEN_TYPE_BACK, TweenUtil::EASE_OUT);
    return move;
}

// The action itself only schedules the function, which then runs in a later update, outside the
// sequence. startReadyLoop and showChargingLook start actions of their own there.
ActionPtr PanelPropInfo::callNextFrame(void (PanelPropInfo::*function)())
{
    return call([this, function] { UiSystem::getInstance().scheduleUpdateOnce(0, this, function); });
}

void PanelPropInfo::showCoolDownLook()
{
    m_LblState->setVisible(true);
    updateLabelState(PROP_STATE::COOL_DOWN);
    m_PicPropIcon->setVisible(false);
    m_PanelCoolDown->setVisible(true);
    m_PanelAddProgress->setVisible(false);
    m_PicNoBoost->setVisible(false);
}

void PanelPropInfo::showChargingLook()
{
    showEmptyGauge();
    m_PicNoBoost->setVisible(m_noBoostRoom);
    m_PicCharging->setScale(0.1f);
    runAction(this, sequence(scaleTo(m_PicCharging, 0.15f, 1.2f, 4 * F), scaleTo(m_PicCharging, 1.2f, 1, 3 * F)));
}

void PanelPropInfo::showEmptyGauge()
{
    setGauge(0);
    updateLabelState(PROP_STATE::CHARGING);
    m_PanelAddProgress->setVisible(true);
    m_PanelAddProgress->setAlpha(1);
    m_PanelCoolDown->setVisible(false);
    m_PicCharging->setVisible(true);
}

void PanelPropInfo::setGauge(float value)
{
    m_shownProgress = value;
    m_PanelAddProgress->setProgress(value);
}

// Shows the left part of the panel by clipping: 0.25 of a panel 200 wide leaves 50.
void PanelPropInfo::setCoolDownBar(float value)
{
    m_shownProgress = value;
    const Size size = m_PanelCoolDown->getSize();
    m_PanelCoolDown->setClipRect(Rect{0, 0, std::abs(value) * size.width, size.height});
}

// Id 0 means that no boost is ready: the panel then offers the buy button with a general icon, and
// m_waitingForPurchase makes the next state change skip the queue.
void PanelPropInfo::updateActivedState(int32_t propId)
{
    const bool owned = propId != 0;
    m_PicCharging->setVisible(false);
    m_BtnUse->setVisible(owned);
    m_BtnBuy->setVisible(!owned);
    if (!owned) {
        showLightning(false);
        m_waitingForPurchase = true;
    }

    m_propPieceId = owned ? HandlerProp::getInstance().getPropPieceId(propId) : PieceInfoID::ICON_GENERAL_PROP;
    m_PicPropIcon->setPieceInfo(m_propPieceId.empty() ? "null" : m_propPieceId);
    m_PicPropIcon->setVisible(true);
    m_PicPropIcon->setAlpha(1);
    LogUtil::debug("set prop pieceid = %s  propdId = %d", m_propPieceId, propId);
}

// The texts depend on m_noBoostRoom and m_waitingForPurchase, so set those before calling this.
void PanelPropInfo::updateLabelState(PROP_STATE state)
{
    const auto show = [this](const char* text) { m_LblState->setText(locateGetTranslation(text)); };
    switch (state) {
    case PROP_STATE::CHARGING: return show(m_noBoostRoom ? "NO BOOST" : "BOOSTS");
    case PROP_STATE::COOL_DOWN: return show("COOLDOWN");
    case PROP_STATE::READY: return show(m_waitingForPurchase ? "Buy boost" : "READY");
    case PROP_STATE::NONE: return;
    }
}

void PanelPropInfo::showLightning(bool shown)
{
    if (!m_lightningClip)
        return;
    if (shown)
        m_lightningClip->play(0, true, MovieClipParticle::kEndless);
    else
        m_lightningClip->stop();
    m_lightningClip->setVisible(shown);
}

void PanelPropInfo::startReadyLoop()
{
    // A reset has come between the step and this frame.
    if (!m_BtnUse->isVisible() && !m_BtnBuy->isVisible())
        return;
    updateLabelState(PROP_STATE::READY);
    // This also makes 1 the shown progress.
    setCoolDownBar(1);
    m_PanelCoolDown->setVisible(true);
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_PROGRESS_FULL);

    auto stopClip = call([this] {
        if (m_progressClip)
            m_progressClip->stop();
    });
    // Each round starts the effects, blinks the gauge while the label throbs, stops the clip and
    // rests. It repeats until reset or onBtnUseClicked cancels it.
    m_readyLoop.run(
        loop(kForever, sequence(callNextFrame(&PanelPropInfo::startReadyEffects), combine(blinkGauge(), throbLabel()),
                                std::move(stopClip), delay(kReadyPause))));
}

void PanelPropInfo::startReadyEffects()
{
    if (HandlerNewbie::getInstance().isNewbieHelp())
        showNewbieHint();
    if (m_progressClip)
        m_progressClip->play(0);
}

// The fades take 43 frames, and the last two both go from 1 to 0. Visibility flips after each
// round, so the gauge blinks in one round and is hidden in the next; showEmptyGauge restores its
// visibility and alpha.
ActionPtr PanelPropInfo::blinkGauge()
{
    const auto out = [this](float frames) { return alphaTo(m_PanelAddProgress, 1, 0, frames * F); };
    const auto in = [this](float frames) { return alphaTo(m_PanelAddProgress, 0, 1, frames * F); };
    return sequence(out(5), in(8), out(8), in(8), out(7), out(7), delay(3 * F),
                    call([this] { m_PanelAddProgress->setVisible(!m_PanelAddProgress->isVisible()); }));
}

// Four throbs of 10 frames, a rest of 5, a lone shrink of 3, two throbs of 6 and a rest of 7: 67
// frames. The lone shrink makes the label jump to 1.22 first.
ActionPtr PanelPropInfo::throbLabel()
{
    constexpr float kSwollen = 1.22f;
    const auto shrink = [this](float frames) { return scaleTo(m_LblState, kSwollen, 1, frames * F); };
    const auto throb = [&](int times, float frames) {
        return loop(times, sequence(scaleTo(m_LblState, 1, kSwollen, frames * F), shrink(frames)));
    };
    return sequence(throb(4, 5), delay(5 * F), shrink(3), throb(2, 3), delay(7 * F));
}

// Runs on its own handle, so cancelling the ready loop doesn't end it; onBtnUseClicked does, and
// hides the picture.
void PanelPropInfo::showNewbieHint()
{
    constexpr float kFade = 0.7f;
    m_PicHintProp->setVisible(true);
    m_hintBlink.run(loop(kForever, sequence(alphaTo(m_PicHintProp, 1, 0, kFade), alphaTo(m_PicHintProp, 0, 1, kFade))));
}

void PanelPropInfo::onBtnUseClicked()
{
    // During the newbie help, a click is ignored while the guide waits for its timer.
    if (const HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp() && guide.isWaitTimerAction())
        return;
    m_readyLoop.cancel();
    m_hintBlink.cancel();
    m_PicHintProp->setVisible(false);
    HandlerProp::getInstance().requestUseProp();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_USE_PROP);
}
