#pragma once

#include "game/scene/SceneIds.h"
#include "ui/action/ActionHandle.h"
#include "ui/action/IAction.h"

class PanelRoomInfoList;

/// Raised on SceneSwitchAct.
struct SceneSwitchActEvent : IEvent {
    SceneSwitchActEvent(std::string_view id, SCENE_IDS left, SCENE_IDS entered) : IEvent(id), from(left), to(entered) {}

    EVENT_ID(SWITCH_ACT_START);
    EVENT_ID(SWITCH_ACT_STOP);  ///< Not after an animation that was cut short.

    SCENE_IDS from;
    SCENE_IDS to;
};

/// The animation between the lobby and a bingo room, with the change of scene in its middle: the bars slide away, the
/// room's card folds edge-on and the room unfolds in its place.
class SceneSwitchAct : public IEventDispatcher {
public:
    /// Only the first call does anything.
    static bool initialize();
    static void terminate();
    /// Only between `initialize` and `terminate`.
    static SceneSwitchAct& getInstance() { return *s_instance; }

    /// Does nothing unless the lobby shows a list of bingo rooms.
    void switchLobbyToRoom();
    /// With `skipRoomFlip` the lobby is on the screen already, and only its bars and cards come back.
    void switchRoomToLobby(bool skipRoomFlip);
    /// Brings the lobby's bars and cards back when it was reached from a room by another way.
    void resetState();

    [[nodiscard]] bool isSwitchActionRunning() const { return m_action.isActive(); }
    static void setBottomBarVirtual(bool untouchable);

private:
    void run(ActionPtr action, SCENE_IDS from, SCENE_IDS to);
    void onLobbySlideOutLerp(float angle);
    void showRoom();
    ActionPtr actLobbyReturn();
    void onSwitchToRoomActionStopped();
    void onSwitchToLobbyActionStopped();
    void onSwitchAborted();

    static inline SceneSwitchAct* s_instance = nullptr;

    WeakRef<PanelRoomInfoList> m_list;  ///< Of the card that was chosen.
    bool m_switchedToRoom = false;
    ActionHandle m_action{this};
};
