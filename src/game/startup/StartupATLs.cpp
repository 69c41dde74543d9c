#include "game/startup/StartupATLs.h"

#include "base/LogUtil.h"
#include "game/modules/loading/AddLoadingATL.h"
#include "game/modules/loading/SceneLoading.h"
#include "game/startup/LoadBasePatchFileATL.h"
#include "game/startup/LoadPatchFileListATL.h"
#include "game/startup/LoadVornRecommendATL.h"

using engine::makeRef;

namespace {

/// Null when there is no panel to play it on.
engine::Ref<TimeLine> createLogoStep()
{
    const SceneLoading* scene = LoadingMgr::getInstance().getScene();
    auto* panel = scene ? dynamic_cast<PanelLoading*>(scene->getLoadingPanel(LOADING_PANEL_TYPE::STARTUP)) : nullptr;
    if (!panel)
        return nullptr;
    return makeRef<AddLoadingATL>(*panel);
}

}  // namespace

StartupATLs::StartupATLs(LOGIN_PLATFORM, int32_t) : TimeLine("StartupATLs")
{
    addSubTimeLine(createLogoStep());

    addSubTimeLine(makeRef<LoadVornRecommendATL>());
    addSubTimeLine(makeRef<LoadPatchFileListATL>());
    addSubTimeLine(makeRef<LoadBasePatchFileATL>());
}

void StartupATLs::logDuration() const
{
    LogUtil::debug("Tick:StartupATLs %f", m_tick.getPassedSeconds());
}
