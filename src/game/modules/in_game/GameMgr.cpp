/*
 * Moves the player between the room, the table and the lobby as rounds start and end. Ending takes
 * two steps: at game over the table is told to stop, and the scene changes only when the table
 * reports that it is ready to be left. A player put back into a room takes another path, in which
 * the theme is downloaded first and its outcome decides where the loading ends. The handlers for
 * game over, for the table's exit and for the download are registered when they are needed and
 * removed when they have done their work.
 */
#include "game/modules/in_game/GameMgr.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/PanelGame.h"
#include "game/modules/in_game/SceneGame.h"
#include "game/modules/in_game/pve/HandlerPve.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxError.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelRoom.h"
#include "game/scene/SceneMgr.h"

namespace {

/// Of the loading bar.
constexpr float kDownloadShare = 0.9f;

void showDownloadError(int32_t code)
{
    const std::string advice = locateGetTranslation(
        "Something happened and your new slots got lost along the way! Click [ OK ] to try again!");
    const std::string reason =
        locateGetTranslation(HandlerMise::getInstance().getErrorStr(HandlerMise::ERROR_KIND::LOAD, code));
    MsgBoxError& box = MsgBoxError::getInstance();
    box.setupUi(locateGetTranslation("download failed"), strformat(locateGetTranslation("Error #:%d"), code),
                advice + "\r\n" + reason, locateGetTranslation(MsgBoxError::STR_OK));
    box.showUnheard();
}

}  // namespace

GameMgr& GameMgr::getInstance()
{
    static GameMgr instance;
    return instance;
}

bool GameMgr::initialize()
{
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVENT_GAME_START, this, &GameMgr::onGameStart);
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &GameMgr::onScreenSwitched);
    return true;
}

PanelGame* GameMgr::getPanelGame() const
{
    auto* scene = dynamic_cast<SceneGame*>(SceneMgr::getInstance().getScene(SCENE_IDS::GAME));
    return scene ? scene->getPanelGame() : nullptr;
}

void GameMgr::switchToGameScene()
{
    SceneMgr::getInstance().switchSceneTo(SCENE_IDS::GAME);
}

void GameMgr::onGameStart()
{
    // A round that is resumed during the start-up has to wait for its theme; see `dealReconnectSever`.
    if (PanelRoom::isInited() && !PanelRoom::getInstance().isPlayCountDownMc() &&
        !LoadingMgr::getInstance().isLoading())
        PanelRoom::getInstance().playEnterGameAct();
    // Registered at each start and removed again in onGameOver.
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVENT_GAME_OVER, this, &GameMgr::onGameOver);
}

bool GameMgr::startGame()
{
    // The result tells whether a round is running. It does not tell whether the table's panel was
    // found.
    if (!HandlerGame::getInstance().isGameStart())
        return false;
    switchToGameScene();
    if (PanelGame* table = getPanelGame()) {
        table->registerEvent(PanelGameEvent::EVENT_READY_EXIT_GAME, this, &GameMgr::onReadyExitGame);
        table->startGame(true);
    }
    return true;
}

void GameMgr::onGameOver()
{
    endGame();
    HandlerGame::getInstance().unregisterEvent(HandlerGameEvent::EVENT_GAME_OVER, this);
}

void GameMgr::endGame()
{
    LogUtil::debug("GameMgr::endGame left bingo = %d, isRortEnd = %d", HandlerRoom::getInstance().getLeftBingo(),
                   HandlerGame::getInstance().isReportEnd());
    // This only tells the table to stop. The scene stays until EVENT_READY_EXIT_GAME reaches
    // onReadyExitGame.
    if (PanelGame* table = getPanelGame())
        table->startGame(false);
}

void GameMgr::onReadyExitGame()
{
    getPanelGame()->unregisterEvent(PanelGameEvent::EVENT_READY_EXIT_GAME, this);
    // If the round is not over by now, the player stays at the table.
    if (!HandlerGame::getInstance().isGameOver())
        return;
    if (HandlerPve::getInstance().isInPveRoom()) {
        SceneMgr::getInstance().switchSceneTo(SCENE_IDS::LOBBY);
        return;
    }
    // A player who is no longer in a room is not sent to one; the scene is then left as it is.
    if (HandlerRoom::getInstance().isEnteredRoom())
        SceneMgr::getInstance().switchSceneTo(SCENE_IDS::ROOM);
    LogUtil::debug("enter room over....");
}

void GameMgr::onScreenSwitched(const SceneMgrEvent& event)
{
    // The exchange stands first so that each event updates m_lastScreen, also one for another
    // scene. Going from the room to the table passes the test; a second event for the same table
    // screen does not, and the mode is not set again.
    if (std::exchange(m_lastScreen, event.screen) == event.screen || event.sceneId != SCENE_IDS::GAME)
        return;
    if (PanelGame* table = getPanelGame(); table && !HandlerPve::getInstance().isInPveRoom())
        table->setGameMode(GAME_MODE::NORMAL);
}

void GameMgr::dealReconnectSever()
{
    SceneMgr::getInstance().getScene(SCENE_IDS::LOBBY);
    SceneMgr::getInstance().getScene(SCENE_IDS::ROOM);

    ThemeResMgr& themes = ThemeResMgr::getInstance();
    // Registered before the download is asked for, so that an outcome reported at once is still
    // heard.
    for (const auto id : {ThemeResMgrEvent::THEME_RES_DOWNLOAD_SUCCESS, ThemeResMgrEvent::THEME_RES_DOWNLOAD_FAILED,
                          ThemeResMgrEvent::THEME_RES_DOWNLOAD_PROGRESS})
        themes.registerEvent(id, this, &GameMgr::onThemeResDownloadEvent);
    themes.downloadThemeRes(HandlerLobby::getInstance().getThemeResId(HandlerRoom::getInstance().getCurrRoomId()));
}

void GameMgr::onThemeResDownloadEvent(const ThemeResMgrEvent& event)
{
    LoadingMgr& loading = LoadingMgr::getInstance();
    if (event.getId() == ThemeResMgrEvent::THEME_RES_DOWNLOAD_PROGRESS)
        return loading.setLoadingPercent(kDownloadShare * event.progress,
                                         locateGetTranslation("downloading theme res"));

    // Success or failure ends the download, so all three registrations go. Progress has returned
    // above and keeps them.
    ThemeResMgr::getInstance().unregisterEvent(this);
    if (event.getId() == ThemeResMgrEvent::THEME_RES_DOWNLOAD_FAILED)
        showDownloadError(event.failedCode);
    else
        loading.endLoading(startGame() ? SCENE_IDS::GAME : SCENE_IDS::ROOM, LOADING_PANEL_TYPE::STARTUP);
}
