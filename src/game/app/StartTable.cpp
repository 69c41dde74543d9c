/*
 * Holds the start-up lists of the game, split into stages that the caller runs one by one. Four of
 * the stages pass 87 services in all to the Starter they are given, which carries the state of the
 * start-up from one stage to the next. The other two, for the game constants and the optional
 * services, make a direct call and take no Starter. Inside a stage the services start from top to
 * bottom, so a service that needs another must stand below it or in a later stage.
 */
#include "game/app/Tables.h"

#include "game/custom_controls/PictureLightSweep.h"
#include "game/custom_controls/rich_text/FontMgr.h"
#include "game/loader/ExternalFileCacheMgr.h"
#include "game/loader/LoaderMgr.h"
#include "game/loader/PatchFileMgr.h"
#include "game/loader/PreLoadingMgr.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/common/DialogCommonReward.h"
#include "game/modules/common/PanelCommonTip.h"
#include "game/modules/earn_coin/DialogEarnCoin.h"
#include "game/modules/earn_coin/HandlerEarnCoin.h"
#include "game/modules/earn_coin/PanelAchievement.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/game_events/HandlerEventCenter.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/gold_washing/DialogBuyComponent.h"
#include "game/modules/game_events/gold_washing/DialogRepairParts.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/modules/game_events/red_gem/HandlerRedGem.h"
#include "game/modules/game_setting/DialogGameSetting.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/in_game/DialogTalk.h"
#include "game/modules/in_game/GameMgr.h"
#include "game/modules/in_game/GameModeMgr.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/easter/DialogEasterReward.h"
#include "game/modules/in_game/easter/HandlerEaster.h"
#include "game/modules/in_game/jackpot/DialogOpenBoxReward.h"
#include "game/modules/in_game/jackpot/HandlerJackpot.h"
#include "game/modules/in_game/pve/HandlerPve.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/HandlerNews.h"
#include "game/modules/lobby/HandlerVornPromotion.h"
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/HandlerBind.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/modules/login/HandlerPlatformLogin.h"
#include "game/modules/login/PanelAccountLogin.h"
#include "game/modules/login/ServerListMgr.h"
#include "game/modules/mini_game/CrossSceneMgr.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/mini_game/MiniGameMgr.h"
#include "game/modules/mise/DialogActivityPopup.h"
#include "game/modules/mise/DialogAnnouncement.h"
#include "game/modules/mise/DialogSystemMessages.h"
#include "game/modules/mise/HandlerDiagnosis.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/mise/NotificationMgr.h"
#include "game/modules/mise/PanelSystemNotice.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/newbie/DialogNewbie.h"
#include "game/modules/newbie/DialogNewbieProp.h"
#include "game/modules/newbie/DialogNewbieTask.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/newbie/MaskMgr.h"
#include "game/modules/prop/DialogProp.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/prop/PanelRoleInfo.h"
#include "game/modules/rank/DialogRank.h"
#include "game/modules/rank/DialogRankAward.h"
#include "game/modules/rank/DialogRankPrize.h"
#include "game/modules/rank/DialogRankProfile.h"
#include "game/modules/rank/HandlerRank.h"
#include "game/modules/recharge/HandlerRecharge.h"
#include "game/modules/role/HandlerHead.h"
#include "game/modules/role/HandlerOtherUserInfo.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/DialogRule.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/HandlerSlotGame.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/modules/star/DialogSpecialGifts.h"
#include "game/modules/star/DialogStar.h"
#include "game/modules/star/HandlerStar.h"
#include "game/modules/tournament/1v1/Dialog1v1FindOpponent.h"
#include "game/modules/tournament/1v1/Dialog1v1Result.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"
#include "game/modules/tournament/scratch_card/DialogBuyPowerIme.h"
#include "game/modules/tournament/scratch_card/DialogScratchCardRankReward.h"
#include "game/modules/tournament/scratch_card/DialogTnRankScratchCard.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "game/net/IMsgMgr.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"

namespace tables {

// Starts the message manager first, then the services for files, theme resources, fonts and the
// server list. The results of start() are not looked at here or in the other lists, so stopping
// after a failure is the work of Starter. Of these seven, resetServices() covers IMsgMgr,
// LoaderMgr, ThemeResMgr and ServerListMgr. It has no line for ExternalFileCacheMgr, PatchFileMgr
// and FontMgr.
void startResources(Starter& services)
{
    services.start<IMsgMgr>();
    services.start<ExternalFileCacheMgr>();
    services.start<LoaderMgr>();
    services.start<PatchFileMgr>();
    services.start<ThemeResMgr>();
    services.start<FontMgr>();
    services.start<ServerListMgr>();
}

// GameDefine is set up through a static call with a file path and not through a Starter. Nothing
// is returned and no result is looked at, so a problem with the file does not reach the caller by
// way of this function.
void loadGameConstants()
{
    GameDefine::initialize("config/line_offset.xml");
}

// GameSettingMgr and MsgBoxMgr also have a line in resetServices(). SoundMgr has none, so that
// table does not return it to an earlier state.
void startBasics(Starter& services)
{
    services.start<GameSettingMgr>();
    services.start<SoundMgr>();
    services.start<MsgBoxMgr>();
}

// Starts 34 services, most of them dialogs. None of them has a line in resetServices(), so a
// dialog that keeps data of the logged-in player must have it cleared in some other way when the
// game is reset.
void startDialogs(Starter& services)
{
    services.start<Dialog1v1Result>();
    services.start<Dialog1v1FindOpponent>();
    // Not a dialog, but started with them. The same class is registered as a layout window in
    // ParserTable.cpp, which the panels started in this list are not.
    services.start<PictureLightSweep>();
    services.start<DialogEarnCoin>();
    services.start<DialogExchangeCurrency>();
    services.start<DialogGameSetting>();
    services.start<DialogRule>();
    services.start<DialogTalk>();
    services.start<PanelAccountLogin>();
    services.start<DialogAnnouncement>();
    services.start<DialogSystemMessages>();
    services.start<PanelSystemNotice>();
    services.start<DialogNewbie>();
    services.start<DialogNewbieProp>();
    services.start<DialogNewbieTask>();
    services.start<PanelRoleInfo>();
    services.start<DialogProp>();
    services.start<DialogStar>();
    services.start<DialogSpecialGifts>();
    services.start<DialogRank>();
    services.start<DialogRankPrize>();
    services.start<DialogRankProfile>();
    services.start<DialogRankAward>();
    services.start<PanelAchievement>();
    services.start<PanelCommonTip>();
    services.start<DialogEasterReward>();
    services.start<DialogBuyComponent>();
    services.start<DialogRepairParts>();
    services.start<DialogActivityPopup>();
    services.start<DialogOpenBoxReward>();
    services.start<DialogBuyPowerIme>();
    services.start<DialogTnRankScratchCard>();
    services.start<DialogScratchCardRankReward>();
    services.start<DialogCommonReward>();
}

// Starts the scene, loading and game managers before the handlers, and a few more managers after
// them. Of these 43 services, 39 are also reset by resetServices(). The four without a line there
// are SceneMgr, LoadingMgr, GameMgr and CrossSceneMgr. When adding a handler, add it to both
// tables, or it keeps its old state through a reset.
void startFeatures(Starter& services)
{
    services.start<SceneMgr>();
    services.start<LoadingMgr>();
    services.start<PreLoadingMgr>();
    services.start<GameMgr>();
    services.start<MiniGameMgr>();
    services.start<HandlerPlatformLogin>();
    services.start<HandlerLogin>();
    services.start<HandlerBind>();
    services.start<HandlerLobby>();
    services.start<HandlerNews>();
    services.start<HandlerNewbie>();
    services.start<HandlerEventCenter>();
    services.start<HandlerRoom>();
    services.start<HandlerRole>();
    services.start<HandlerMise>();
    services.start<HandlerGame>();
    services.start<HandlerDiagnosis>();
    services.start<HandlerProp>();
    services.start<HandlerStar>();
    services.start<HandlerRecharge>();
    services.start<HandlerEarnCoin>();
    services.start<HandlerOtherUserInfo>();
    services.start<HandlerCollection>();
    services.start<HandlerPve>();
    services.start<HandlerMiniGame>();
    services.start<HandlerRank>();
    services.start<HandlerHead>();
    services.start<HandlerEaster>();
    services.start<HandlerGoldWashing>();
    services.start<HandlerJackpot>();
    services.start<HandlerRedGem>();
    services.start<HandlerCommonExchange>();
    services.start<HandlerTournament>();
    services.start<HandlerVornPromotion>();
    services.start<HandlerGame1v1>();
    services.start<HandlerSlotLobby>();
    services.start<HandlerSlotGame>();
    services.start<HandlerTheme>();
    services.start<CrossSceneMgr>();
    services.start<MaskMgr>();
    services.start<AccountMgr>();
    services.start<GameModeMgr>();
    services.start<NotifyPopupMgr>();
}

// Calls the manager directly instead of going through a Starter, and drops whatever initialize()
// may return. A failure reported that way therefore does not count as a failed start, which is
// what makes the service optional. A service that the game cannot do without belongs in one of the
// lists above.
void startOptionalServices()
{
    NotificationMgr::getInstance().initialize();
}

}  // namespace tables
