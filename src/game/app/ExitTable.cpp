/*
 * Takes the game's singletons down in a fixed order, in two steps that Lottaroo::terminate()
 * calls. leaveServer() runs first, while the rest still stands. terminateServices() then ends the
 * dialogs and panels, the loaders, the scene and the UI, further managers, and nearly last the
 * handlers. Between the two steps the running time lines are removed, so that none of them acts on
 * a service that has ended. A failed launch takes the same way, so the terminate functions must
 * also cope with a service that was never started.
 */
#include "game/app/Tables.h"

#include "base/Localization.h"
#include "game/custom_controls/PictureLightSweep.h"
#include "game/custom_controls/rich_text/FontMgr.h"
#include "game/effects/ParticleObjectPools.h"
#include "game/loader/ExternalFileCacheMgr.h"
#include "game/loader/LoaderMgr.h"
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
#include "game/modules/slot/SlotMgr.h"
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
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"

namespace tables {

// The message needs HandlerMise, which terminateServices() ends, so this step has to come first.
// AccountMgr and MaskMgr end only here: a caller that skips this function leaves both standing.
void leaveServer()
{
    HandlerMise::getInstance().sendDownlineMsg();
    terminate<AccountMgr>();
    terminate<MaskMgr>();
}

// The order of the lines matters. While a type ends, it can count only on what stands further
// down, so a new entry goes above everything that it still needs.
void terminateServices()
{
    // The types named Dialog or Panel come first, as a group: each one in this list ends before
    // SceneMgr, UiSystem and the handlers. A new dialog belongs in this group.
    terminate<DialogCommonReward>();
    terminate<DialogScratchCardRankReward>();
    terminate<DialogTnRankScratchCard>();
    terminate<Dialog1v1FindOpponent>();
    terminate<Dialog1v1Result>();
    terminate<DialogBuyPowerIme>();
    terminate<DialogOpenBoxReward>();
    terminate<DialogActivityPopup>();
    terminate<DialogRepairParts>();
    terminate<DialogBuyComponent>();
    terminate<DialogEasterReward>();
    terminate<PanelCommonTip>();
    terminate<PanelAchievement>();
    terminate<DialogRankAward>();
    terminate<DialogRankProfile>();
    terminate<DialogRankPrize>();
    // Ends after the award, profile and prize dialogs of the same module.
    terminate<DialogRank>();
    terminate<DialogSpecialGifts>();
    terminate<DialogStar>();
    terminate<DialogProp>();
    terminate<PanelRoleInfo>();
    terminate<DialogNewbieTask>();
    terminate<DialogNewbieProp>();
    terminate<DialogNewbie>();
    terminate<PanelSystemNotice>();
    terminate<DialogSystemMessages>();
    terminate<DialogAnnouncement>();
    terminate<PanelAccountLogin>();
    terminate<DialogTalk>();
    terminate<DialogRule>();
    terminate<DialogGameSetting>();
    terminate<DialogExchangeCurrency>();
    terminate<DialogEarnCoin>();
    terminate<PictureLightSweep>();
    terminate<LoadingMgr>();
    terminate<ExternalFileCacheMgr>();
    terminate<SceneMgr>();
    terminate<FontMgr>();
    terminate<ThemeResMgr>();
    // Reverses startUi(), which initializes UiSystem first and CoordinateUtil after it.
    terminate<CoordinateUtil>();
    terminate<UiSystem>();
    terminate<LoaderMgr>();
    // Ends before all the handlers, so none of them can count on it while ending. What must still
    // reach the server belongs in leaveServer().
    terminate<IMsgMgr>();
    // Lottaroo::initialize() starts it before the UI, and here it ends after the UI, so it
    // outlives the windows.
    terminate<Localization>();
    terminate<SoundMgr>();
    terminate<MsgBoxMgr>();
    terminate<GameSettingMgr>();
    terminate<PreLoadingMgr>();
    terminate<MiniGameMgr>();
    terminate<ParticleObjectPools>();
    // Like MiniGameMgr above and GameModeMgr below, it ends before the handlers of its feature:
    // HandlerSlotGame, HandlerMiniGame and HandlerGame come later.
    terminate<SlotMgr>();
    // Called directly, by a method that is spelled teriminate. A search for the terminate<> lines
    // misses this one.
    GameModeMgr::getInstance().teriminate();
    terminate<NotifyPopupMgr>();
    terminate<NotificationMgr>();
    // The handlers follow in one block, down to HandlerTheme. By now the dialogs, the UI and the
    // managers above have ended, so a handler must not reach for them while it ends.
    terminate<HandlerGame1v1>();
    terminate<HandlerLogin>();
    terminate<HandlerLobby>();
    terminate<HandlerNews>();
    terminate<HandlerNewbie>();
    terminate<HandlerEventCenter>();
    terminate<HandlerRoom>();
    terminate<HandlerPlatformLogin>();
    terminate<HandlerRole>();
    terminate<HandlerMise>();
    terminate<HandlerGame>();
    terminate<HandlerDiagnosis>();
    terminate<HandlerProp>();
    terminate<HandlerStar>();
    terminate<HandlerRecharge>();
    terminate<HandlerEarnCoin>();
    terminate<HandlerOtherUserInfo>();
    terminate<HandlerCollection>();
    terminate<HandlerPve>();
    terminate<HandlerMiniGame>();
    terminate<HandlerBind>();
    terminate<HandlerRank>();
    terminate<HandlerHead>();
    terminate<HandlerEaster>();
    terminate<HandlerGoldWashing>();
    terminate<HandlerJackpot>();
    terminate<HandlerRedGem>();
    terminate<HandlerCommonExchange>();
    terminate<HandlerTournament>();
    terminate<HandlerVornPromotion>();
    terminate<HandlerSlotLobby>();
    terminate<HandlerSlotGame>();
    // The handler that loadBaseConfigs() fills first is the last one to end, after the lobby and
    // game handlers of the slot module.
    terminate<HandlerTheme>();
    // These two managers belong to the mini_game and login modules, yet they end after
    // HandlerMiniGame and HandlerLogin, unlike MiniGameMgr. Moving them up to the other managers
    // would change what those handlers find when they end.
    terminate<CrossSceneMgr>();
    terminate<ServerListMgr>();
}

}  // namespace tables
