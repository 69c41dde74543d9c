#pragma once

#include "base/IEventDispatcher.h"
#include "ui/action/ActionHandle.h"

#include <cstdint>
#include <string>

class IScreen;
class MsgBoxEvent;
class PanelMiniGame;
class ThemeResMgrEvent;

/// Takes the player from a bingo room or a slot theme into a mini game and back: the curtain, the download of the
/// game's two packages, the scene and its script.
class MiniGameMgr : public IEventDispatcher {
public:
    /// Where the player comes from.
    enum class MODE : int32_t { BINGO = 0, SLOT = 1 };

    static MiniGameMgr& getInstance();

    bool initialize();
    void terminate() { stopScript(); }
    void reset();

    /// For whoever hears TIME_TO_ENTER_MINI_GAME. The rest follows by itself, up to the return.
    void startEnterMiniGame(MODE mode);
    MODE getMode() const { return m_mode; }
    /// From `startEnterMiniGame` until the game's scene is left.
    bool isInProgress() const { return m_inProgress; }

    /// Runs the session's script on `screen`. When it cannot be run, the session is left and the result is false.
    bool startMiniGame(IScreen* screen);
    /// Also aborts every unprotected action in the game.
    void endMiniGame();

    /// Null while no game runs.
    PanelMiniGame* getPanelMiniGame() const;
    /// The folder of the running game's layouts and art.
    const std::string& getMiniGameRootDir() const { return m_rootDir; }
    const std::string& getMiniGameScriptRootDir() const { return m_scriptRootDir; }

private:
    MiniGameMgr();

    void onEnterMiniGameScene();
    void onSwitchToMiniGameScreen();
    void requestEnterMiniGame(int32_t miniGameId);
    void startLoadingMiniGameRes(int32_t miniGameId);
    void onMiniGameResDownloadEvent(const ThemeResMgrEvent& event);
    void showDownloadFailure(int32_t code);
    void onMsgBoxMiniGameResDownloadFailedClosed(const MsgBoxEvent& event);
    static void switchToMiniGameScene();

    void createPanelMiniGame(IScreen* screen);
    void destroyPanelMiniGame();
    static void stopScript();

    void giveWayToRound();
    void cancelFlow();

    void onLeaveMiniGame();
    void onEnterInGameScene();
    void onSwitchToGameScreen();

    ActionHandle m_curtain{this};
    WeakRef<PanelMiniGame> m_panel;
    std::string m_rootDir;
    std::string m_scriptRootDir;
    int32_t m_miniGameId = 0;
    MODE m_mode = MODE::BINGO;
    bool m_inProgress = false;
};
