/*
 * Takes the player into a mini game and back as a chain of callbacks. startEnterMiniGame plays the
 * curtain, then the package download starts; its success event leads to the scene switch, and the
 * scene calls startMiniGame, which makes the panel and runs the script. When the handler raises
 * LEAVE_MINI_GAME_RESPONSE, a second curtain leads back to the room, the slot game or the lobby.
 * cancelFlow cuts the chain where it can be waiting: the curtain, a scheduled switch, download
 * events or a filling loading bar. The bingo table outranks the game, and its arrival breaks off
 * the course.
 */
#include "game/modules/mini_game/MiniGameMgr.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/app/Lottaroo.h"
#include "game/effects/CutSceneParticle.h"
#include "game/loader/LoaderEvents.h"
#include "game/loader/ThemePackages.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/loading/SceneLoading.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/mini_game/PanelMiniGame.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxBonusGameAward.h"
#include "game/modules/msg_box/MsgBoxBonusGameStart.h"
#include "game/modules/msg_box/MsgBoxError.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/scene/SceneMgr.h"
#include "game/script/ScriptMgr.h"
#include "game/script/ScriptPackage.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/Tick.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"

namespace {

using LogStep = HandlerMiniGame::LogStep;

constexpr float kLeavingCurtainTime = 0.7f;
/// The loading bar stops here until the scene changes.
constexpr float kDownloadShareOfBar = 0.9f;

/// Gives the seconds that making the curtain took.
double playCurtain(std::string_view movement)
{
    const Tick tick;
    CutSceneParticle::create(UiSystem::getInstance().getParticleScreen(), movement);
    const double seconds = tick.getPassedSeconds();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_CUT_SCENE);
    return seconds;
}

void onPlayEnterSceneAnimation()
{
    LogUtil::debug("tick:minigame cutsceneparticle play creation duration %lf", playCurtain("play"));
}

void onPlayLeaveSceneAnimation()
{
    LogUtil::debug("tick:minigame cutsceneparticle leave creation duration %lf", playCurtain("over"));
}

bool isAtBingoTable()
{
    return SceneMgr::getInstance().getCurrSceneId() == SCENE_IDS::GAME;
}

int32_t sessionMiniGameId()
{
    return HandlerLobby::getInstance().getMiniGameId(HandlerMiniGame::getInstance().getCurrThemeId());
}

}  // namespace

MiniGameMgr::MiniGameMgr() = default;

MiniGameMgr& MiniGameMgr::getInstance()
{
    static MiniGameMgr instance;
    return instance;
}

bool MiniGameMgr::initialize()
{
    HandlerMiniGame::getInstance().registerEvent(HandlerMiniGameEvent::LEAVE_MINI_GAME_RESPONSE, this,
                                                 &MiniGameMgr::onLeaveMiniGame);
    // Covers a table that comes up after startEnterMiniGame made its own check.
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, [this] {
        if (isAtBingoTable())
            giveWayToRound();
    });
    return true;
}

void MiniGameMgr::reset()
{
    endMiniGame();
    cancelFlow();
    m_miniGameId = 0;
    m_mode = MODE::BINGO;
}

void MiniGameMgr::cancelFlow()
{
    // Each of these calls stops one stage that could still call back: the curtain's sequence, a
    // scheduled scene switch, and the download's events.
    m_curtain.cancel();
    UiSystem::getInstance().unscheduleUpdate(this);
    ThemeResMgr::getInstance().unregisterEvent(this);
    // A bar that is filling for the game would otherwise bring it up later, with no game to play.
    const LoadingMgr& loading = LoadingMgr::getInstance();
    if (loading.getDestination() == SCENE_IDS::MINI_GAME && loading.getScene())
        loading.getScene()->abandonLoading();
    m_inProgress = false;
}

// Cards bought before the game began bring the table up at any moment. The server plays the rest of the game.
void MiniGameMgr::giveWayToRound()
{
    cancelFlow();
    // A session that is not idle is left on the server too. Its confirmation raises the leave
    // event, which onLeaveMiniGame ignores at the table.
    if (HandlerMiniGame& session = HandlerMiniGame::getInstance(); session.isInMiniGame())
        session.abandonMiniGame();
}

PanelMiniGame* MiniGameMgr::getPanelMiniGame() const
{
    return m_panel.get();
}

void MiniGameMgr::startEnterMiniGame(MODE mode)
{
    if (isAtBingoTable())
        return giveWayToRound();
    m_mode = mode;
    m_inProgress = true;
    // The scene changes only once the curtain covers the screen, so the player does not see the
    // switch.
    m_curtain.run(act::sequence(act::call(&onPlayEnterSceneAnimation), act::delay(CutSceneParticle::kCoveredTime),
                                act::call(this, &MiniGameMgr::onEnterMiniGameScene)));
}

// Scenes change outside the action's callback, since the change aborts all actions.
void MiniGameMgr::onEnterMiniGameScene()
{
    UiSystem::getInstance().scheduleUpdateOnce(0, this, &MiniGameMgr::onSwitchToMiniGameScreen);
}

void MiniGameMgr::onSwitchToMiniGameScreen()
{
    requestEnterMiniGame(sessionMiniGameId());
}

void MiniGameMgr::requestEnterMiniGame(int32_t miniGameId)
{
    m_miniGameId = miniGameId;
    // The loading screen is started only for outdated packages. The download call below is made in
    // both cases, because its success event is what leads on to the scene.
    if (!ThemeResMgr::getInstance().checkMiniGameUpToDate(miniGameId)) {
        LoadingMgr& loading = LoadingMgr::getInstance();
        loading.setLoadingPercent(0, locateGetTranslation("downloading the mini game resources..."));
        loading.startLoading(SCENE_IDS::LOADING, LOADING_PANEL_TYPE::THEME);
    }
    startLoadingMiniGameRes(miniGameId);
}

void MiniGameMgr::startLoadingMiniGameRes(int32_t miniGameId)
{
    HandlerMiniGame::getInstance().serverLog(LogStep::DownloadStarted, miniGameId);
    ScriptPackage::discardIfUnlisted(miniGameId);

    ThemeResMgr& packages = ThemeResMgr::getInstance();
    // A download of another game gives way; one of the same game goes on, and the handlers
    // registered below hear its end.
    if (packages.isDownloadingMiniGame() && packages.getCurrDownloadingMiniGameId() != miniGameId)
        packages.resetMiniGameDownloadingState();
    // Registered before the download is asked for, so that an event raised during that call is
    // heard too. onMiniGameResDownloadEvent removes all three at the end, and a retry registers
    // them anew.
    for (const std::string_view id :
         {ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_SUCCESS, ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_FAILED,
          ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_PROGRESS})
        packages.registerEvent(id, this, &MiniGameMgr::onMiniGameResDownloadEvent);
    packages.downloadMiniGameRes(miniGameId);
}

void MiniGameMgr::onMiniGameResDownloadEvent(const ThemeResMgrEvent& event)
{
    if (event.getId() == ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_PROGRESS) {
        LoadingMgr::getInstance().setLoadingPercent(event.progress * kDownloadShareOfBar,
                                                    locateGetTranslation("downloading theme res"));
        return;
    }
    ThemeResMgr::getInstance().unregisterEvent(this);

    const bool downloaded = event.getId() == ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_SUCCESS;
    // A finished download also has to pass ScriptPackage::admit, which && skips after a failed
    // one. Packages that arrived but are refused show kWrongBytes; otherwise the event's own code
    // is shown.
    const bool usable = downloaded && ScriptPackage::admit(event.miniGameId);
    HandlerMiniGame::getInstance().serverLog(usable ? LogStep::Downloaded : LogStep::DownloadFailed, event.miniGameId);
    if (usable)
        switchToMiniGameScene();
    else
        showDownloadFailure(downloaded ? LoadResult::kWrongBytes : event.failedCode);
}

void MiniGameMgr::showDownloadFailure(int32_t code)
{
    const std::string advice = locateGetTranslation(
        "Uh oh, the bonus game couldn't be downloaded. Please tap [Try Again] to download it again.");
    MsgBoxError& box = MsgBoxError::getInstance();
    box.setupUi(locateGetTranslation("Download Failed"), strformat(locateGetTranslation("Error ID #%d"), code),
                advice + "\r\n" + HandlerMise::getInstance().getErrorStr(HandlerMise::ERROR_KIND::LOAD, code),
                locateGetTranslation("Try Again"));
    box.setCallBackFunction(this, &MiniGameMgr::onMsgBoxMiniGameResDownloadFailedClosed);
    // A second failure can come while the box is still closing after the first.
    box.specialShow();
}

void MiniGameMgr::onMsgBoxMiniGameResDownloadFailedClosed(const MsgBoxEvent& event)
{
    // A retry goes straight to the download with the id that requestEnterMiniGame kept; any other
    // button calls endGame.
    if (event.getButtonType() == MsgBoxEvent::BUTTON::OK)
        startLoadingMiniGameRes(m_miniGameId);
    else
        Lottaroo::endGame();
}

void MiniGameMgr::switchToMiniGameScene()
{
    LoadingMgr& loading = LoadingMgr::getInstance();
    // A loading screen from requestEnterMiniGame has to be ended, with the game's scene as its
    // destination; when none is up, the scene is switched directly.
    if (loading.isLoading())
        loading.endLoading(SCENE_IDS::MINI_GAME, loading.getCurrLoadingPanel());
    else
        SceneMgr::getInstance().switchSceneTo(SCENE_IDS::MINI_GAME);
}

bool MiniGameMgr::startMiniGame(IScreen* screen)
{
    // Clears what an earlier game left. It also resets m_inProgress, so the flag has to be set
    // after it.
    endMiniGame();
    m_inProgress = true;
    createPanelMiniGame(screen);

    HandlerMiniGame& session = HandlerMiniGame::getInstance();
    if (session.getCurrThemeId() <= 0)
        return false;
    // Both folders are set before runScriptFile, so that the getters already name this game while
    // the script starts.
    m_rootDir = ThemePackages::miniGame(sessionMiniGameId());
    m_scriptRootDir = ThemePackages::script(sessionMiniGameId());
    SoundMgr::getInstance().stopBgm();
    if (ScriptMgr::getInstance().runScriptFile(m_scriptRootDir + "/main_script.lua"))
        return true;
    // A script that failed to start may have run in part, so it is cleared before the session is
    // left. The server's answer then brings the player back through onLeaveMiniGame.
    stopScript();
    session.abandonMiniGame();
    return false;
}

void MiniGameMgr::endMiniGame()
{
    // Before the script goes: some of the actions are its own.
    ActionMgr::getInstance().removeAllActions();
    stopScript();
    for (MsgBoxBase* box : std::initializer_list<MsgBoxBase*>{&MsgBoxBonusGameStart::getInstance(),
                                                              &MsgBoxBonusGameAward::getInstance()}) {
        if (box->isShow())
            box->close();
    }
    destroyPanelMiniGame();
    m_rootDir.clear();
    m_inProgress = false;
}

void MiniGameMgr::stopScript()
{
    ScriptMgr::getInstance().clearScriptFile();
}

void MiniGameMgr::createPanelMiniGame(IScreen* screen)
{
    destroyPanelMiniGame();
    m_panel = screen->createChild<PanelMiniGame>();
}

void MiniGameMgr::destroyPanelMiniGame()
{
    if (m_panel)
        m_panel->removeFromParent();
}

void MiniGameMgr::onLeaveMiniGame()
{
    // At the table the round comes first; a curtain here would end in a scene switch that takes
    // the table away.
    if (isAtBingoTable())
        return;
    m_curtain.run(act::sequence(act::call(&onPlayLeaveSceneAnimation), act::delay(kLeavingCurtainTime),
                                act::call(this, &MiniGameMgr::onEnterInGameScene)));
}

void MiniGameMgr::onEnterInGameScene()
{
    UiSystem::getInstance().scheduleUpdateOnce(0, this, &MiniGameMgr::onSwitchToGameScreen);
}

void MiniGameMgr::onSwitchToGameScreen()
{
    SceneMgr& scenes = SceneMgr::getInstance();
    MsgBoxMgr& boxes = MsgBoxMgr::getInstance();
    // The room is asked first, as in getCurrRequestEnterThemeId, so the player returns to the kind
    // of place whose game was entered. Delayed message boxes are asked for after the switch, when
    // the new scene has been chosen.
    if (HandlerRoom::getInstance().isInBingoRoom()) {
        scenes.switchSceneTo(SCENE_IDS::ROOM);
        boxes.showDelayPopUpMsgBox(MsgBoxMgr::MSGBOX_TYPE::UNLOCK);
    } else if (HandlerTheme::getInstance().isEnteredGame()) {
        scenes.switchSceneTo(SCENE_IDS::SLOT_GAME);
        // With no level-up box to show, the slot goes on rolling at once; with one, nextRolling is
        // not called here.
        if (!boxes.showDelayPopUpMsgBox(MsgBoxMgr::MSGBOX_TYPE::LEVEL_UP))
            PanelSlotGame::getInstance().nextRolling();
    } else {
        scenes.switchSceneTo(SCENE_IDS::LOBBY);
    }
}
