#include "game/startup/StartGameEndATL.h"

#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/mise/HandlerDiagnosis.h"
#include "game/modules/mise/HandlerMise.h"

void StartGameEndATL::onStart()
{
    LoadingMgr::getInstance().endLoading(SCENE_IDS::LOBBY, LOADING_PANEL_TYPE::STARTUP);
    HandlerMise::getInstance().platformLog(HandlerMise::LOGIN_LOG_ID::STARTUP_FINISHED);
    HandlerDiagnosis::getInstance().startPing();
}
