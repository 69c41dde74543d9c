#pragma once

#include "base/IEventDispatcher.h"

class IScreen;
class PanelGame;
class SceneMgrEvent;
class ThemeResMgrEvent;

/// Takes the player from the room to the table when a round starts, and back when the table is done with it.
class GameMgr : public IEventDispatcher {
public:
    static GameMgr& getInstance();

    bool initialize();
    void terminate() {}
    void reset() {}

    /// Shows the table. False, and nothing changes, when no round is running.
    bool startGame();
    void endGame();
    void switchToGameScene();
    /// Null when the table's scene cannot be built.
    PanelGame* getPanelGame() const;

    /// For a player whom the server has put back into a room: fetches its theme, then ends the loading scene there.
    void dealReconnectSever();

private:
    void onGameStart();
    void onGameOver();
    void onReadyExitGame();
    void onScreenSwitched(const SceneMgrEvent& event);
    void onThemeResDownloadEvent(const ThemeResMgrEvent& event);

    const IScreen* m_lastScreen = nullptr;
};
