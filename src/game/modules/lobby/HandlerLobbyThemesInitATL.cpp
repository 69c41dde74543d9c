/*
 * Holds up the start-up sequence until HandlerLobby reports its room list, whether that happens
 * before or after the step's turn comes.
 */
#include "game/modules/lobby/HandlerLobbyThemesInitATL.h"

#include "base/Localization.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/mise/HandlerMise.h"

HandlerLobbyThemesInitATL::HandlerLobbyThemesInitATL(std::string name) : ServerWaitStep(std::move(name))
{
    HandlerLobby::getInstance().registerEvent(HandlerLobbyEvent::ROOM_LIST_UPDATE, this,
                                              &HandlerLobbyThemesInitATL::onRoomListUpdate);
}

void HandlerLobbyThemesInitATL::startLoading()
{
    LoadingMgr::getInstance().setLoadingPercent(LoadingMgr::LOADING_PERCENT_RECEIVING_THEME_INFO,
                                                locateGetTranslation("receiving theme list..."));
    // A list that came early has already used up the event, and no further one is awaited.
    if (m_arrived)
        finishLoading();
}

void HandlerLobbyThemesInitATL::onRoomListUpdate()
{
    // Later room lists must not finish or log this step again.
    HandlerLobby::getInstance().unregisterEvent(this);
    m_arrived = true;
    finishLoading();
    HandlerMise::getInstance().platformLog(HandlerMise::LOGIN_LOG_ID::THEME_LIST_RECEIVED);
}
