/*
 * Ends the step once the role record is in, whether ROLE_INITIALIZED comes before or after the
 * step starts.
 */
#include "game/modules/role/HandlerRoleInfoInitializeATL.h"

#include "base/Localization.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/role/HandlerRole.h"

HandlerRoleInfoInitializeATL::HandlerRoleInfoInitializeATL(std::string name) : ServerWaitStep(std::move(name))
{
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, this,
                                             &HandlerRoleInfoInitializeATL::onRoleInfoInitialized);
}

void HandlerRoleInfoInitializeATL::startLoading()
{
    LoadingMgr::getInstance().setLoadingPercent(LoadingMgr::LOADING_PERCENT_RECEIVING_USER_INFO,
                                                locateGetTranslation("receiving role info..."));
    // An event raised before this step began will not wake it later, so the remembered arrival
    // ends the step at once.
    if (m_arrived)
        finishLoading();
}

void HandlerRoleInfoInitializeATL::onRoleInfoInitialized()
{
    // Only the first arrival matters to this step.
    HandlerRole::getInstance().unregisterEvent(this);
    m_arrived = true;
    finishLoading();
}
