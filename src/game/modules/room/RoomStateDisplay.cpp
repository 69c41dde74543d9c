/*
 * Drives the labels, the light and the big number that tell the player how the room stands.
 * PanelRoom owns one display, and update() picks one of three faces from HandlerRoom's state:
 * waiting, counting down or running. The count-down is a one-second timer whose onTick() reads the
 * remaining seconds afresh, so the figures follow HandlerRoom rather than a counter kept here. All
 * timed effects go through the single m_pulse handle, and resetCountDown() puts the windows back
 * when a pulse is over. At zero the ticks go on and raise COUNT_DOWN_OVER until update() or stop()
 * ends them.
 */
#include "game/modules/room/RoomStateDisplay.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/custom_controls/LabelLoading.h"
#include "game/custom_controls/PanelNumber.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoArea.h"
#include "game/modules/room/PanelMiniGameStars.h"
#include "game/modules/room/PanelRoom.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"

using namespace act;

namespace {

// Seconds before the round.
constexpr int32_t kEnlargeFrom = 15;
// From here down the big number joins the enlarged label, but only for a player who has bought a
// card.
constexpr int32_t kBigNumberFrom = 5;
constexpr int32_t kReadyAt = 3;

constexpr const char* kSpinnerClip = "movie_clips/jiazai.xml";

}  // namespace

// The room must have bound its card info area and star meter beforehand, as its getters
// dereference those pointers. The big number hangs on the room itself, not on the state panel, so
// it can stand in the middle of the screen.
RoomStateDisplay::RoomStateDisplay(PanelRoom& room) : m_room(room)
{
    m_pPanelCountDownBg = room.getCardInfoArea().requireChild("m_pPanelCountDownBg");
    IWindow* state = room.getCardInfoArea().requireChild("m_PanelGameState");
    m_LblTip = state->requireChild<Label>("m_LblTip");
    m_LblTime = state->requireChild<Label>("m_LblTime");
    m_LblTimeEffect = state->requireChild<Label>("m_LblTimeEffect");
    m_LblSecs = state->requireChild<Label>("m_LblSecs");
    m_LblLeftBingo = state->requireChild<Label>("m_LblLeftBingo");
    m_LblTipLeftBingo = state->requireChild<Label>("m_LblTipLeftBingo");
    m_LblLoading = state->requireChild<LabelLoading>("m_LblLoading");

    m_PanelNumber = room.requireChild<PanelNumber>("m_PanelNumber");
    m_PanelNumber->setShineWhite(0.8f);
    CoordinateUtil::centerWindow(m_PanelNumber);
    hideAll();
}

// Starts from everything hidden, so each state only has to show its own windows. Any state but
// COUNT_DOWN also stops the timer.
void RoomStateDisplay::update()
{
    hideAll();
    const HandlerRoom::GAME_STATE state = HandlerRoom::getInstance().getGameState();
    setWaiting(state == HandlerRoom::GAME_STATE::NONE);
    if (state == HandlerRoom::GAME_STATE::COUNT_DOWN)
        return showCountDown();
    startCountDown(false);
    if (state == HandlerRoom::GAME_STATE::RUNNING)
        showBingosLeft();
}

void RoomStateDisplay::stop()
{
    startCountDown(false);
    setWaiting(false);
}

void RoomStateDisplay::hideRoundFigures()
{
    m_LblLeftBingo->setVisible(false);
    m_PanelNumber->setVisible(false);
}

// Leaves out m_LblLoading, which belongs to setWaiting(). That method returns early when nothing
// changes, so a label hidden here would stay hidden through a second update() in the waiting
// state.
void RoomStateDisplay::hideAll()
{
    for (IWindow* window : std::initializer_list<IWindow*>{m_LblTip, m_LblTime, m_LblTimeEffect, m_LblSecs,
                                                           m_LblLeftBingo, m_LblTipLeftBingo, m_PanelNumber})
        window->setVisible(false);
}

void RoomStateDisplay::showBingosLeft()
{
    const HandlerRoom& room = HandlerRoom::getInstance();
    m_LblLeftBingo->setText(strformat(locateGetTranslation("%d BINGOS"), room.getLeftBingo()));
    m_pulse.run(createPulse());
    LogUtil::debug("PanelRoom::updateRoomState STATE_RUNNING nLeftNum = %d", room.getLeftBingo());
    // A duel has no bingos to count down.
    const bool counted = room.getRoomType() != RoomType::Duel;
    m_LblLeftBingo->setVisible(counted);
    m_LblTipLeftBingo->setVisible(counted);
}

void RoomStateDisplay::showCountDown()
{
    for (Label* label : {m_LblTip, m_LblTime, m_LblSecs})
        label->setVisible(true);
    LogUtil::debug("PanelRoom::updateRoomState STATE_COUNT_DOWN nLefSecs = %d",
                   HandlerRoom::getInstance().getRemainSeconds());
    startCountDown(true);
}

// A timer id of 0 means that no count-down runs. A start during a running count-down changes
// nothing, so repeated updates neither add a second timer nor shift the rhythm of the ticks.
void RoomStateDisplay::startCountDown(bool start)
{
    TimerDispatcher& timers = TimerDispatcher::getInstance();
    if (!start)
        return timers.unScheduleTimerFunction(std::exchange(m_timerId, 0));
    if (isCountingDown())
        return;
    m_timerId = timers.scheduleTimerFunction(this, &RoomStateDisplay::onTick, 1, TimerDispatcher::kForever);
    onTick();
}

void RoomStateDisplay::onTick()
{
    const HandlerRoom& room = HandlerRoom::getInstance();
    const int32_t seconds = room.getRemainSeconds();
    // Hidden on every tick; showBigNumber() brings it back for the seconds that have one.
    m_PanelNumber->setVisible(false);
    if (seconds <= 0) {
        if (!room.isEnteredRoom())
            return;
        // Cleared before the event goes out, so a listener that asks isBigNumberShown() gets
        // false. The timer is left running, which is why the event repeats.
        m_bigNumberShown = false;
        dispatchEvent(RoomStateDisplayEvent(RoomStateDisplayEvent::COUNT_DOWN_OVER));
        return;
    }

    m_LblTime->setInt(seconds);
    // The old pulse ends before the new one is built: createEnlargement() shrinks m_LblTime at
    // once, and a resetCountDown() coming after that would set it back to full size.
    m_pulse.cancel();
    const auto pulse = createPulse();
    // The exchange lets each second enlarge once even if two ticks read the same value. At 16 only
    // the light pulses; the first tick at 15 enlarges the label, and another at 15 only pulses.
    if (seconds <= kEnlargeFrom && std::exchange(m_lastEnlarged, seconds) != seconds) {
        pulse->addSubTimeLine(createEnlargement(seconds));
        if (seconds <= kBigNumberFrom && room.hasBoughtCard())
            showBigNumber(seconds);
    }
    m_pulse.run(pulse);
}

// One flash of the light takes 0.2 + 0.4 = 0.6 seconds, so it fits between two ticks. The running
// state uses it too, once for each update().
engine::Ref<TimeLine> RoomStateDisplay::createPulse()
{
    IWindow* light = m_pPanelCountDownBg;
    auto pulse = atl::play(this,
                           sequence(call([light] {
                                        light->setAlpha(0);
                                        light->setVisible(true);
                                    }),
                                    alphaTo(light, 0, 0.75f, 0.2f), alphaTo(light, 0.75f, 0, 0.4f)),
                           "PanelRoom::CountDownBg");
    atl::whenOver(*pulse, this, &RoomStateDisplay::resetCountDown);
    return pulse;
}

// The label grows from a tenth to full size in 0.133 seconds, then its echo doubles and fades in
// 0.33, about 0.46 seconds together. The scale is set before the timeline starts, so the new
// figure is not seen at full size first.
engine::Ref<TimeLine> RoomStateDisplay::createEnlargement(int32_t seconds)
{
    constexpr float kSmall = 0.1f;
    Label* echo = m_LblTimeEffect;
    echo->setInt(seconds);
    m_LblTime->setScale(kSmall);
    return atl::play(this,
                     sequence(scaleTo(m_LblTime, kSmall, 1, 0.133f), call([echo] {
                                  echo->setScale(1);
                                  echo->setAlpha(1);
                                  echo->setVisible(true);
                              }),
                              combine(scaleTo(echo, 1, 2, 0.33f), alphaTo(echo, 1, 0, 0.33f))),
                     "PanelRoom::CountDown");
}

void RoomStateDisplay::showBigNumber(int32_t seconds)
{
    SoundMgr& sounds = SoundMgr::getInstance();
    // At 3 the number and both sounds come only while the room scene is current; elsewhere that
    // second passes without them, as onTick() has already hidden the number.
    if (seconds == kReadyAt) {
        if (SceneMgr::getInstance().getCurrSceneId() != SCENE_IDS::ROOM)
            return;
        sounds.playSfx(SoundConfig::SFX_READY);
    }
    // The count opens with its own animation at 5; the seconds after it use the normal one.
    m_PanelNumber->runATL(seconds == kBigNumberFrom ? PanelNumber::CONST_DEFINE::FIRST_SHOW
                                                    : PanelNumber::CONST_DEFINE::NORMAL);
    m_PanelNumber->setValue(seconds);
    m_PanelNumber->setVisible(true);
    m_bigNumberShown = true;
    sounds.playSfx(SoundConfig::SFX_COUNT_DOWN);
}

// Undoes what the pulse and the enlargement changed, so the next tick starts from a plain label
// with light and echo hidden.
void RoomStateDisplay::resetCountDown()
{
    m_LblTimeEffect->setVisible(false);
    m_pPanelCountDownBg->setVisible(false);
    m_LblTime->setScale(1);
    m_LblTime->setAlpha(1);
}

// Blocks buying and touches on the star meter while the room has not answered. Acts only on a
// change, so the spinners start once and are released once however often update() runs.
void RoomStateDisplay::setWaiting(bool waiting)
{
    if (std::exchange(m_waiting, waiting) == waiting)
        return;
    PanelCardInfoArea& area = m_room.getCardInfoArea();
    IWindow& meter = m_room.getMiniGameStars();
    area.setBuyingBlocked(waiting);
    meter.setWindowState(IWindow::WINDOW_STATE_VIRTUAL, waiting);
    m_LblLoading->setVisible(waiting);
    if (waiting) {
        m_LblLoading->startAutoLoading();
        m_areaSpinner.play(kSpinnerClip, &area);
        m_meterSpinner.play(kSpinnerClip, &meter);
    } else {
        m_LblLoading->endAutoLoading();
        m_areaSpinner.release();
        m_meterSpinner.release();
    }
}
