/*
 * Plays the change between lobby and room as one protected action, and switches the scene from
 * inside it. On the way in, an angle from 0 to pi first folds the chosen card and then unfolds the
 * room, with the scene switched at the first step past the turning point. On the way back the room
 * folds, the lobby scene is entered, and the bars and cards slide in. Both ways end in `run`,
 * which attaches the handlers, and `m_list` carries the card's list from the way in to the way
 * back.
 */
#include "game/modules/lobby/SceneSwitchAct.h"

#include "game/modules/lobby/PanelBottomTabBar.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/lobby/PanelRoomInfoList.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/room/PanelMiniGameStars.h"
#include "game/modules/room/PanelRoom.h"
#include "game/scene/SceneMgr.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"

#include <cmath>
#include <utility>

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr float kPi = ActionFlip::PI;
/// The way in runs from 0 to pi. The card folds up to here, and the room unfolds from here.
constexpr float kTurningPoint = kPi / 3;
// The cosines of these are 0 and 0.5, so the folded room has no width and half its height.
constexpr Point kRoomFolded{kPi / 2, kPi / 3};

/// Null while there is no room scene.
PanelRoom* roomPanel()
{
    return PanelRoom::isInited() ? &PanelRoom::getInstance() : nullptr;
}

// Angles of 0 give a scale of 1, the full size.
void turnRoomPanel(Point angles)
{
    if (IWindow* room = roomPanel())
        room->setScale(std::cos(angles.x), std::cos(angles.y));
}

Point hiddenBottomPos()
{
    PanelLobby& lobby = PanelLobby::getInstance();
    return lobby.getBottomPos() + Point{0, lobby.getPanelBottomBar().getSize().height};
}

}  // namespace

bool SceneSwitchAct::initialize()
{
    if (!s_instance)
        s_instance = new SceneSwitchAct;
    return true;
}

void SceneSwitchAct::terminate()
{
    delete std::exchange(s_instance, nullptr);
}

void SceneSwitchAct::setBottomBarVirtual(bool untouchable)
{
    PanelLobby::getInstance().getPanelBottomBar().setWindowState(IWindow::WINDOW_STATE_VIRTUAL, untouchable);
}

void SceneSwitchAct::run(ActionPtr action, SCENE_IDS from, SCENE_IDS to)
{
    action->setActionFlag(IAction::FLAG_PROTECTED, true);
    action->registerEvent(ActionEvent::ACTION_ABORTED, this, &SceneSwitchAct::onSwitchAborted);
    // The handler follows the destination, because only the return to the lobby recycles textures.
    action->registerEvent(ActionEvent::ACTION_STOPPED, this,
                          to == SCENE_IDS::LOBBY ? &SceneSwitchAct::onSwitchToLobbyActionStopped
                                                 : &SceneSwitchAct::onSwitchToRoomActionStopped);
    m_action.run(std::move(action));
    setBottomBarVirtual(true);
    dispatchEvent(SceneSwitchActEvent(SceneSwitchActEvent::SWITCH_ACT_START, from, to));
}

void SceneSwitchAct::switchLobbyToRoom()
{
    PanelLobby& lobby = PanelLobby::getInstance();
    PanelRoomInfoList* list = lobby.getSelectedRoomList();
    // Leaves before the cancel, so a transition that is already running is not disturbed.
    if (!list)
        return;
    // Cancelled while `m_list` is still the earlier list, as that is the one `onSwitchAborted` has
    // to restore.
    m_action.cancel();
    m_list = list;
    m_switchedToRoom = false;

    // At an even pace the turning point, a third of the way, falls on frame 7 of 21, just as the
    // bottom bar has gone.
    auto away =
        act::combine(act::moveTo(&lobby.getPanelBottomBar(), lobby.getBottomPos(), hiddenBottomPos(), 7 * kFrame),
                     act::lerp(this, &SceneSwitchAct::onLobbySlideOutLerp, 0, kPi, 21 * kFrame));
    lobby.getQuickBar().playSlideOutAct(*away);
    list->playSlideOutAct(*away);
    run(std::move(away), SCENE_IDS::LOBBY, SCENE_IDS::ROOM);
}

void SceneSwitchAct::onLobbySlideOutLerp(float angle)
{
    // Stretches the first third to a quarter turn: an angle of pi/6 turns the card by pi/4, and
    // pi/3 turns it by pi/2, edge-on. The list is a weak reference and may be gone by now.
    if (angle <= kTurningPoint) {
        if (m_list)
            m_list->setCurrItemScale(angle / kTurningPoint * kPi / 2, 0);
        return;
    }
    // The steps need not hit the turning point exactly, so the first one beyond it changes the
    // scene, and the flag keeps later steps from doing so again.
    if (!std::exchange(m_switchedToRoom, true))
        showRoom();
    // The factor falls from 1 to 0. At 2pi/3 it is 1/2, which leaves the room at angles of pi/4
    // and pi/6; at pi both are 0 and the room has its full size.
    turnRoomPanel(kRoomFolded * ((kPi - angle) / (kPi - kTurningPoint)));
}

void SceneSwitchAct::showRoom()
{
    // The game may have been restarted since the tap.
    SceneMgr& scenes = SceneMgr::getInstance();
    if (scenes.getCurrSceneId() != SCENE_IDS::LOBBY)
        return;
    scenes.switchSceneTo(SCENE_IDS::ROOM);
    PanelRoom::getInstance().resetChildPos();
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp())
        guide.doNewbieHelpStep(HandlerNewbie::STEP_BUY_CARD);
    else
        guide.checkNewbieProp();
}

void SceneSwitchAct::switchRoomToLobby(bool skipRoomFlip)
{
    if (PanelRoom* room = roomPanel())
        room->getMiniGameStars().setBingoCount(0, true, true);
    m_action.cancel();
    // The return is now under way, so a later `resetState` has nothing to do.
    m_switchedToRoom = false;

    auto back = act::sequence();
    if (!skipRoomFlip) {
        back->addAction(std::make_unique<ActionFlip>(roomPanel(), 0, 0, kRoomFolded.x, 0, kRoomFolded.y, 12 * kFrame));
        // The scene changes only after the fold. The room then gets its full scale back, or it
        // would still be folded when next shown.
        back->addAction(act::call([] {
            SceneMgr::getInstance().switchSceneTo(SCENE_IDS::LOBBY);
            turnRoomPanel({});
        }));
    }
    // Built right here and not when its turn comes: the bottom bar is put in its hidden place and
    // `m_list` is emptied before the room begins to fold.
    back->addAction(actLobbyReturn());
    run(std::move(back), SCENE_IDS::ROOM, SCENE_IDS::LOBBY);
}

ActionPtr SceneSwitchAct::actLobbyReturn()
{
    PanelLobby& lobby = PanelLobby::getInstance();
    IWindow& bottomBar = lobby.getPanelBottomBar();
    bottomBar.setPosition(hiddenBottomPos());
    bottomBar.setVisible(true);

    auto parts = act::combine(act::moveTo(&bottomBar, hiddenBottomPos(), lobby.getBottomPos(), 8 * kFrame));
    lobby.getQuickBar().playSlideInAct(*parts);
    if (const auto list = std::exchange(m_list, nullptr))
        list->playSlideInAct(*parts);
    return parts;
}

// The flag is still set when the way in passed its turning point and no return has been played
// since. Calling this again does nothing.
void SceneSwitchAct::resetState()
{
    if (m_switchedToRoom)
        switchRoomToLobby(true);
}

void SceneSwitchAct::onSwitchToRoomActionStopped()
{
    setBottomBarVirtual(false);
    dispatchEvent(SceneSwitchActEvent(SceneSwitchActEvent::SWITCH_ACT_STOP, SCENE_IDS::LOBBY, SCENE_IDS::ROOM));
}

void SceneSwitchAct::onSwitchToLobbyActionStopped()
{
    setBottomBarVirtual(false);
    dispatchEvent(SceneSwitchActEvent(SceneSwitchActEvent::SWITCH_ACT_STOP, SCENE_IDS::ROOM, SCENE_IDS::LOBBY));
    // Comes after the event, so listeners have run before textures are recycled.
    PanelLobby::recycleTextures();
}

// Puts the room, the card and the bottom bar at rest at once, since a cut animation would leave
// them halfway.
void SceneSwitchAct::onSwitchAborted()
{
    turnRoomPanel({});
    if (m_list)
        m_list->restoreCurrItem();
    PanelLobby& lobby = PanelLobby::getInstance();
    lobby.getPanelBottomBar().setPosition(lobby.getBottomPos());
}
