/*
 * Resets 47 services one after another, in a fixed order and without conditions. The list is
 * written by hand and is not derived from the start lists in StartTable.cpp, so a service added
 * there is not reset until it gets a line here too.
 */
#include "game/app/Tables.h"

#include "game/loader/LoaderMgr.h"
#include "game/loader/PreLoadingMgr.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/earn_coin/HandlerEarnCoin.h"
#include "game/modules/game_events/HandlerEventCenter.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/modules/game_events/red_gem/HandlerRedGem.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/in_game/GameModeMgr.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/easter/HandlerEaster.h"
#include "game/modules/in_game/jackpot/HandlerJackpot.h"
#include "game/modules/in_game/pve/HandlerPve.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/HandlerNews.h"
#include "game/modules/lobby/HandlerVornPromotion.h"
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/HandlerBind.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/modules/login/HandlerPlatformLogin.h"
#include "game/modules/login/ServerListMgr.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/mini_game/MiniGameMgr.h"
#include "game/modules/mise/HandlerDiagnosis.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/newbie/MaskMgr.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/rank/HandlerRank.h"
#include "game/modules/recharge/HandlerRecharge.h"
#include "game/modules/role/HandlerHead.h"
#include "game/modules/role/HandlerOtherUserInfo.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/SlotMgr.h"
#include "game/modules/slot/in_game/HandlerSlotGame.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/modules/star/HandlerStar.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "game/net/IMsgMgr.h"
#include "ui/UiSystem.h"

namespace tables {

// Takes no Starter and checks no result, so unlike the start-up it has no way to stop at a service
// that fails. The order is not the start order reversed: the handlers from HandlerPlatformLogin to
// HandlerVornPromotion keep their start order, except that HandlerGame1v1 and HandlerNewbie are
// moved to the front.
void resetServices()
{
    reset<HandlerGame1v1>();
    reset<HandlerNewbie>();
    reset<HandlerPlatformLogin>();
    reset<HandlerLogin>();
    reset<HandlerBind>();
    reset<HandlerLobby>();
    reset<HandlerNews>();
    reset<HandlerEventCenter>();
    reset<HandlerRoom>();
    reset<HandlerRole>();
    reset<HandlerMise>();
    reset<HandlerGame>();
    reset<HandlerDiagnosis>();
    reset<HandlerProp>();
    reset<HandlerStar>();
    reset<HandlerRecharge>();
    reset<HandlerEarnCoin>();
    reset<HandlerOtherUserInfo>();
    reset<HandlerCollection>();
    reset<HandlerPve>();
    reset<HandlerMiniGame>();
    reset<HandlerRank>();
    reset<HandlerHead>();
    reset<HandlerEaster>();
    reset<HandlerGoldWashing>();
    reset<HandlerJackpot>();
    reset<HandlerRedGem>();
    reset<HandlerCommonExchange>();
    reset<HandlerTournament>();
    reset<HandlerVornPromotion>();
    reset<GameSettingMgr>();
    // UiSystem, and SlotMgr a few lines below, are reset here although no list in StartTable.cpp
    // starts them. The other 45 services in this function each have a start line there.
    reset<UiSystem>();
    // The message manager is the first service to be started, but its turn here comes only after
    // all the handlers above have been reset.
    reset<IMsgMgr>();
    reset<PreLoadingMgr>();
    reset<ThemeResMgr>();
    reset<MiniGameMgr>();
    reset<SlotMgr>();
    reset<GameModeMgr>();
    reset<NotifyPopupMgr>();
    reset<HandlerSlotLobby>();
    reset<HandlerSlotGame>();
    reset<HandlerTheme>();
    reset<MaskMgr>();
    reset<ServerListMgr>();
    reset<AccountMgr>();
    reset<MsgBoxMgr>();
    // LoaderMgr comes last, after PreLoadingMgr and ThemeResMgr, which are also from the loader
    // folder.
    reset<LoaderMgr>();
}

}  // namespace tables
