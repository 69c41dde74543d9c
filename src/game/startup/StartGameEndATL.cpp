/*
 * Sends a player who is already in a room through the reconnect path and anyone else to the lobby.
 * Either way it then logs the finished start-up, starts the ping and refreshes the settings
 * dialog.
 */
#include "game/startup/StartGameEndATL.h"

#include "game/modules/game_setting/DialogGameSetting.h"
#include "game/modules/in_game/GameMgr.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/mise/HandlerDiagnosis.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/room/HandlerRoom.h"

void StartGameEndATL::onStart()
{
    if (HandlerRoom::getInstance().isEnteredRoom())
        GameMgr::getInstance().dealReconnectSever();
    else
        LoadingMgr::getInstance().endLoading(SCENE_IDS::LOBBY, LOADING_PANEL_TYPE::STARTUP);
    HandlerMise::getInstance().platformLog(HandlerMise::LOGIN_LOG_ID::STARTUP_FINISHED);
    HandlerDiagnosis::getInstance().startPing();
    DialogGameSetting::getInstance().updateUi();
}
