/*
 * Builds the start-up as a tree of time lines in the constructor. A step given a predecessor waits
 * for it, which forms the chain from logo to server list to logins; steps added without one run on
 * their own. Nothing is executed here beyond the setup.
 */
#include "game/startup/StartupATLs.h"

#include "base/LogUtil.h"
#include "game/modules/loading/AddLoadingATL.h"
#include "game/modules/loading/SceneLoading.h"
#include "game/modules/lobby/HandlerLobbyThemesInitATL.h"
#include "game/modules/login/HandlerLoginATL.h"
#include "game/modules/login/HandlerPlatformLoginATL.h"
#include "game/modules/role/HandlerRoleInfoInitializeATL.h"
#include "game/startup/LoadAdsInfoATL.h"
#include "game/startup/LoadBasePatchFileATL.h"
#include "game/startup/LoadPatchFileListATL.h"
#include "game/startup/LoadServerListATL.h"
#include "game/startup/LoadVornRecommendATL.h"
#include "game/startup/StartGameEndATL.h"

using engine::makeRef;

namespace {

/// Null when there is no panel to play it on.
engine::Ref<TimeLine> createLogoStep()
{
    const SceneLoading* scene = LoadingMgr::getInstance().getScene();
    // The cast also gives null when the startup panel is of another type, so the logo is skipped
    // then as well.
    auto* panel = scene ? dynamic_cast<PanelLoading*>(scene->getLoadingPanel(LOADING_PANEL_TYPE::STARTUP)) : nullptr;
    if (!panel)
        return nullptr;
    return makeRef<AddLoadingATL>(*panel);
}

}  // namespace

StartupATLs::StartupATLs(LOGIN_PLATFORM platform, int32_t loginFlags) : TimeLine("StartupATLs")
{
    TimeLine* logo = addSubTimeLine(createLogoStep());
    TimeLine* serverList = addSubTimeLine(makeRef<LoadServerListATL>(), logo);

    // These four name no predecessor, so a slow or failed download among them does not hold up the
    // login.
    addSubTimeLine(makeRef<LoadAdsInfoATL>());
    addSubTimeLine(makeRef<LoadVornRecommendATL>());
    addSubTimeLine(makeRef<LoadPatchFileListATL>());
    addSubTimeLine(makeRef<LoadBasePatchFileATL>());

    constexpr int32_t kStepFlags = HandlerPlatformLoginATL::CANCEL_IS_FAILURE | HandlerPlatformLoginATL::SHOW_PROGRESS;
    // Waiting for serverList means that no login begins while that step holds the player in a
    // message box.
    addSubTimeLine(makeRef<HandlerPlatformLoginATL>(platform, loginFlags, kStepFlags), serverList);
    then(makeRef<HandlerLoginATL>("HandlerLoginATL"));
    then(makeRef<HandlerRoleInfoInitializeATL>("HandlerRoleInfoInitializeATL"));
    then(makeRef<HandlerLobbyThemesInitATL>("HandlerLobbyThemesInitATL"));
    then(makeRef<StartGameEndATL>());
}

void StartupATLs::logDuration() const
{
    // Called for a stop and for an abort, so a start-up that was broken off logs its time too.
    LogUtil::debug("Tick:StartupATLs %f", m_tick.getPassedSeconds());
}
