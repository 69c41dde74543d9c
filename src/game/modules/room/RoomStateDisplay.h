#pragma once

#include "base/IEventDispatcher.h"
#include "game/effects/HeldClip.h"
#include "ui/timeline/TimeLineHandle.h"

#include <cstdint>

class Label;
class LabelLoading;
class PanelNumber;
class PanelRoom;

struct RoomStateDisplayEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(COUNT_DOWN_OVER);  ///< Every second until the count-down is stopped.
};

/// The part of the room screen that shows the room's state: the seconds to the next round, the bingos left in the
/// running one, or that the room has not answered yet.
class RoomStateDisplay : public IEventDispatcher {
public:
    /// Binds the windows of `room`, which must outlive it.
    explicit RoomStateDisplay(PanelRoom& room);

    /// Shows the state that HandlerRoom has now.
    void update();
    /// Ends the count-down and the waiting indicator.
    void stop();
    /// Hides the bingos left and the big number; the rest goes with the screen.
    void hideRoundFigures();

    bool isCountingDown() const { return m_timerId != 0; }
    bool isBigNumberShown() const { return m_bigNumberShown; }
    void forgetBigNumber() { m_bigNumberShown = false; }

private:
    void hideAll();
    void showCountDown();
    void showBingosLeft();
    /// Ticks once a second, the first time at once; false ends the ticks.
    void startCountDown(bool start);
    void onTick();
    engine::Ref<TimeLine> createPulse();
    engine::Ref<TimeLine> createEnlargement(int32_t seconds);
    void showBigNumber(int32_t seconds);
    void resetCountDown();
    void setWaiting(bool waiting);

    PanelRoom& m_room;
    IWindow* m_pPanelCountDownBg;
    Label* m_LblTip;
    Label* m_LblTime;
    Label* m_LblTimeEffect;
    Label* m_LblSecs;
    Label* m_LblLeftBingo;
    Label* m_LblTipLeftBingo;
    LabelLoading* m_LblLoading;
    PanelNumber* m_PanelNumber;

    int32_t m_timerId = 0;
    int32_t m_lastEnlarged = 0;
    bool m_bigNumberShown = true;
    bool m_waiting = false;
    HeldClip m_areaSpinner;
    HeldClip m_meterSpinner;
    TimeLineHandle m_pulse{this};
};
