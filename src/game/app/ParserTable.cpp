/*
 * Ties the game's window classes to the names that layouts use for them. One function does it all:
 * each call hands the caller's parser registry one class and one string, and the file keeps no
 * state of its own. The class goes in as a template argument and the name as plain text, so the
 * compiler checks the class but not the name. Control runs straight down the list without a
 * branch, and the filled registry is the only result. A new window class needs its declaration
 * included above and its own line in the list.
 */
#include "game/app/Tables.h"

#include "game/custom_controls/BgScrollContainer.h"
#include "game/custom_controls/ClipPanel.h"
#include "game/custom_controls/ClipProgressBarSummary.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/FlipPicture.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/custom_controls/LabelLoading.h"
#include "game/custom_controls/LoadingPicture.h"
#include "game/custom_controls/Marquee.h"
#include "game/custom_controls/MarqueeLabel.h"
#include "game/custom_controls/PanelMaskCircle.h"
#include "game/custom_controls/PanelMaskParticle.h"
#include "game/custom_controls/PanelMaskRetangle.h"
#include "game/custom_controls/PanelNewbie.h"
#include "game/custom_controls/PanelNumber.h"
#include "game/custom_controls/PanelPagePoints.h"
#include "game/custom_controls/PanelTopRoleInfo.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/custom_controls/PictureCoin.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/custom_controls/PictureLightSweep.h"
#include "game/custom_controls/PictureMirror.h"
#include "game/custom_controls/PictureUnlockFlag.h"
#include "game/custom_controls/ProgressBarExp.h"
#include "game/custom_controls/ProgressBarSummary.h"
#include "game/custom_controls/ProgressHighLightBar.h"
#include "game/custom_controls/ThemeBgPicture.h"
#include "game/custom_controls/TouchableButton.h"
#include "game/custom_controls/UserImage.h"
#include "game/custom_controls/rich_text/RichEditBox.h"
#include "game/custom_controls/rich_text/RichEditBoxParser.h"
#include "game/custom_controls/rich_text/RichLabel.h"
#include "game/modules/collection/PanelCollectionDetail.h"
#include "game/modules/collection/PanelCollectionItem.h"
#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/common/PanelCommonRewardLst.h"
#include "game/modules/earn_coin/PanelEarnCoinItem.h"
#include "game/modules/exchange/PanelExchangeItem.h"
#include "game/modules/game_events/PanelLevelAward.h"
#include "game/modules/game_events/daily/Panel7DayReward.h"
#include "game/modules/game_events/daily/PanelLoginReward.h"
#include "game/modules/game_events/exchange/PanelCommonExchange.h"
#include "game/modules/game_events/exchange/PanelCommonExchangeGroup.h"
#include "game/modules/game_events/exchange/PanelCommonExchangeItem.h"
#include "game/modules/game_events/gems_tree/PanelGemsCard.h"
#include "game/modules/game_events/gems_tree/PanelGemsTree.h"
#include "game/modules/game_events/gems_tree/PanelOneGemsMsg.h"
#include "game/modules/game_events/gold_washing/PanelGoldWashing.h"
#include "game/modules/game_events/gold_washing/PanelGoldWashingItem.h"
#include "game/modules/game_events/gold_washing/PanelMachinePartItem.h"
#include "game/modules/game_events/gold_washing/PanelThemeItem.h"
#include "game/modules/in_game/ButtonLottery.h"
#include "game/modules/in_game/ButtonLotteryNewbie.h"
#include "game/modules/in_game/LabelTemplate.h"
#include "game/modules/in_game/PanelBallList.h"
#include "game/modules/in_game/PanelBg.h"
#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/in_game/PanelBingo9Grid.h"
#include "game/modules/in_game/PanelBingoNewbie.h"
#include "game/modules/in_game/PanelGame.h"
#include "game/modules/in_game/PanelRankIcon.h"
#include "game/modules/in_game/PanelRankList.h"
#include "game/modules/in_game/PanelReportNum.h"
#include "game/modules/in_game/PanelTalkMessage.h"
#include "game/modules/in_game/PanelToolBar.h"
#include "game/modules/in_game/PictureAwardBall.h"
#include "game/modules/in_game/PictureShine.h"
#include "game/modules/in_game/easter/PanelBingoPaintedEgg.h"
#include "game/modules/in_game/easter/PanelEasterEgg.h"
#include "game/modules/in_game/jackpot/PanelBingoJackpot.h"
#include "game/modules/in_game/jackpot/PanelJackpotList.h"
#include "game/modules/in_game/jackpot/PanelJackpotRankItem.h"
#include "game/modules/in_game/puzzle/ButtonLotteryPuzzle.h"
#include "game/modules/in_game/puzzle/PanelBingoPuzzle.h"
#include "game/modules/in_game/puzzle/PanelMarkLetter.h"
#include "game/modules/in_game/pve/ButtonLotteryPve.h"
#include "game/modules/in_game/pve/PanelBingoPve.h"
#include "game/modules/in_game/saving_fish/ButtonLotteryFish.h"
#include "game/modules/in_game/saving_fish/PanelBingoSavingFish.h"
#include "game/modules/in_game/scratch_card/ButtonLotteryScartchCard.h"
#include "game/modules/in_game/scratch_card/PanelBingoScratchCard.h"
#include "game/modules/in_game/treasure/ButtonLotteryTreasure.h"
#include "game/modules/in_game/treasure/PanelBingoTreasure.h"
#include "game/modules/lobby/PanelBottomTabBar.h"
#include "game/modules/lobby/PanelCollectionList.h"
#include "game/modules/lobby/PanelRoomInfoList.h"
#include "game/modules/lobby/PanelRoomItem.h"
#include "game/modules/lobby/head_image/PanelSetHeadIcon.h"
#include "game/modules/lobby/head_image/SystemHeadIcon.h"
#include "game/modules/mise/PanelActivityItem.h"
#include "game/modules/mise/PanelActivitySwitchItem.h"
#include "game/modules/mise/PanelOneSystemMessage.h"
#include "game/modules/msg_box/AccountButton.h"
#include "game/modules/prop/ButtonBuyProp.h"
#include "game/modules/prop/PanelPropIcon.h"
#include "game/modules/prop/PanelPropInfo.h"
#include "game/modules/prop/PanelPropRoller.h"
#include "game/modules/prop/PanelPropTip.h"
#include "game/modules/prop/PanelPropUpgradeItem.h"
#include "game/modules/prop/PanelSpecialAbility.h"
#include "game/modules/rank/PanelCommonRank.h"
#include "game/modules/rank/PanelCommonRankItem.h"
#include "game/modules/rank/PanelCommonRankItemBase.h"
#include "game/modules/rank/PanelRankPrizeItem.h"
#include "game/modules/rank/PanelRankRewardItem.h"
#include "game/modules/rank/PictureRankFlag.h"
#include "game/modules/recharge/PanelFirstRecharge.h"
#include "game/modules/recharge/PanelRechargeItem.h"
#include "game/modules/recharge/PictureFirstRecharge.h"
#include "game/modules/room/PanelCardInfoArea.h"
#include "game/modules/room/PanelMiniGameStars.h"
#include "game/modules/room/buying/PanelBuyCards.h"
#include "game/modules/room/buying/PanelBuyResult.h"
#include "game/modules/room/buying/PanelCardInfo.h"
#include "game/modules/room/buying/PanelPayOut.h"
#include "game/modules/room/prizes/PanelBoxResult.h"
#include "game/modules/room/prizes/PanelCardReward.h"
#include "game/modules/room/prizes/PanelCollectionSummary.h"
#include "game/modules/room/prizes/PanelOpenBox.h"
#include "game/modules/room/summary/PanelBingoRankInfo.h"
#include "game/modules/room/summary/PanelBingoSummary.h"
#include "game/modules/room/summary/PanelExpNodeDisplay.h"
#include "game/modules/room/summary/PanelLevelNode.h"
#include "game/modules/room/summary/PanelRoundSummary.h"
#include "game/modules/room/summary/PanelTotalSummary.h"
#include "game/modules/room/summary/PictureRankInfoItem.h"
#include "game/modules/slot/in_game/PanelFrontBg.h"
#include "game/modules/slot/in_game/PanelInGameMask.h"
#include "game/modules/slot/in_game/PanelLines.h"
#include "game/modules/slot/in_game/PanelRoller.h"
#include "game/modules/slot/in_game/PanelThemeIntroduction.h"
#include "game/modules/slot/in_game/RollIcon.h"
#include "game/modules/slot/in_game/RollSpecialIcon.h"
#include "game/modules/slot/lobby/PanelLobbyIcon.h"
#include "game/modules/slot/lobby/PanelThemeMenu.h"
#include "game/modules/slot/pay_table/PanelAwardInfo.h"
#include "game/modules/slot/pay_table/PanelAwardRule.h"
#include "game/modules/slot/pay_table/PanelLineInfo.h"
#include "game/modules/star/PanelBonus.h"
#include "game/modules/star/PanelStarBenefit.h"
#include "game/modules/tournament/1v1/BtnEnter1v1.h"
#include "game/modules/tournament/1v1/PanelBingo1v1.h"
#include "game/modules/tournament/1v1/PanelOpponentRoller.h"
#include "game/modules/tournament/scratch_card/PanelTournamentRankItem.h"
#include "ui/layout/UiParser.h"
#include "ui/layout/WidgetParsers.h"

namespace tables {

// Changes `parsers` in place, with 145 entries, one call to a line. Four of the calls name
// PanelParser as the parser, and the other 141 leave that choice to addParser(). No result is
// looked at and nothing is returned, so the caller learns nothing from here about an entry that
// was not taken. Each name occurs once. Before adding a class, search the list for its name, as a
// second line with the same string would pass the same key twice.
void addWindowParsers(UiParser& parsers)
{
    // The lines are sorted by character code: digits come before capitals, and capitals before
    // small letters. So PanelBingo1v1 and PanelBingo9Grid stand before PanelBingoJackpot, and
    // PanelLineInfo stands before PanelLines. Keep to this order when adding a line, because a
    // duplicate then lands right beside its twin, where it is easy to see.
    parsers.addParser<AccountButton>("AccountButton");
    parsers.addParser<BgScrollContainer>("BgScrollContainer");
    // The string repeats the class name letter for letter, here and in every other line. A layout
    // has to use this short form: "ButtonEnter1v1" would not match the entry, though the lines
    // after it spell the word out. A rename by a tool may change the class and miss the string,
    // and the code would still compile.
    parsers.addParser<BtnEnter1v1>("BtnEnter1v1");
    parsers.addParser<ButtonBuyProp>("ButtonBuyProp");
    parsers.addParser<ButtonLottery>("ButtonLottery");
    parsers.addParser<ButtonLotteryFish>("ButtonLotteryFish");
    // The second template argument sets the parser by hand instead of leaving it to addParser().
    // Of the seven ButtonLottery names, four do this: Newbie, Pve, ScartchCard and Treasure. The
    // plain one, Fish and Puzzle do not. The name therefore does not tell which parser a class
    // gets, so a new button of this family should not simply copy the line above it. Look at what
    // the class is built on first, and look again if its base class changes.
    parsers.addParser<ButtonLotteryNewbie, PanelParser>("ButtonLotteryNewbie");
    parsers.addParser<ButtonLotteryPuzzle>("ButtonLotteryPuzzle");
    parsers.addParser<ButtonLotteryPve, PanelParser>("ButtonLotteryPve");
    // The spelling "Scartch" is part of the key, and the class and its header share it. The
    // matching panel further down is spelled PanelBingoScratchCard, so a search for one spelling
    // does not find the other. Changing the string here means changing each layout that uses it in
    // the same step.
    parsers.addParser<ButtonLotteryScartchCard, PanelParser>("ButtonLotteryScartchCard");
    parsers.addParser<ButtonLotteryTreasure, PanelParser>("ButtonLotteryTreasure");
    parsers.addParser<ClipPanel>("ClipPanel");
    parsers.addParser<ClipProgressBarSummary>("ClipProgressBarSummary");
    parsers.addParser<DynamicallyScrollContainer>("DynamicallyScrollContainer");
    parsers.addParser<FlipPicture>("FlipPicture");
    parsers.addParser<LabelBMFont>("LabelBMFont");
    parsers.addParser<LabelLoading>("LabelLoading");
    parsers.addParser<LabelTemplate>("LabelTemplate");
    parsers.addParser<LoadingPicture>("LoadingPicture");
    parsers.addParser<Marquee>("Marquee");
    parsers.addParser<MarqueeLabel>("MarqueeLabel");
    parsers.addParser<Panel7DayReward>("Panel7DayReward");
    parsers.addParser<PanelActivityItem>("PanelActivityItem");
    parsers.addParser<PanelActivitySwitchItem>("PanelActivitySwitchItem");
    parsers.addParser<PanelAwardInfo>("PanelAwardInfo");
    parsers.addParser<PanelAwardRule>("PanelAwardRule");
    parsers.addParser<PanelBallList>("PanelBallList");
    parsers.addParser<PanelBg>("PanelBg");
    // Thirteen names start with PanelBingo, but they do not come from one module.
    // PanelBingoRankInfo and PanelBingoSummary are from room/summary, PanelBingo1v1 is from
    // tournament/1v1, and the other ten are from in_game and its subfolders. All thirteen use the
    // default parser, even PanelBingoNewbie, PanelBingoPve, PanelBingoScratchCard and
    // PanelBingoTreasure, whose lottery buttons are given PanelParser above.
    parsers.addParser<PanelBingo>("PanelBingo");
    parsers.addParser<PanelBingo1v1>("PanelBingo1v1");
    parsers.addParser<PanelBingo9Grid>("PanelBingo9Grid");
    parsers.addParser<PanelBingoJackpot>("PanelBingoJackpot");
    parsers.addParser<PanelBingoNewbie>("PanelBingoNewbie");
    parsers.addParser<PanelBingoPaintedEgg>("PanelBingoPaintedEgg");
    parsers.addParser<PanelBingoPuzzle>("PanelBingoPuzzle");
    parsers.addParser<PanelBingoPve>("PanelBingoPve");
    parsers.addParser<PanelBingoRankInfo>("PanelBingoRankInfo");
    parsers.addParser<PanelBingoSavingFish>("PanelBingoSavingFish");
    parsers.addParser<PanelBingoScratchCard>("PanelBingoScratchCard");
    parsers.addParser<PanelBingoSummary>("PanelBingoSummary");
    parsers.addParser<PanelBingoTreasure>("PanelBingoTreasure");
    parsers.addParser<PanelBonus>("PanelBonus");
    parsers.addParser<PanelBottomTabBar>("PanelBottomTabBar");
    parsers.addParser<PanelBoxResult>("PanelBoxResult");
    parsers.addParser<PanelBuyCards>("PanelBuyCards");
    parsers.addParser<PanelBuyResult>("PanelBuyResult");
    parsers.addParser<PanelCardInfo>("PanelCardInfo");
    parsers.addParser<PanelCardInfoArea>("PanelCardInfoArea");
    parsers.addParser<PanelCardReward>("PanelCardReward");
    parsers.addParser<PanelCollectionDetail>("PanelCollectionDetail");
    parsers.addParser<PanelCollectionItem>("PanelCollectionItem");
    parsers.addParser<PanelCollectionList>("PanelCollectionList");
    parsers.addParser<PanelCollectionSummary>("PanelCollectionSummary");
    parsers.addParser<PanelCommonExchange>("PanelCommonExchange");
    parsers.addParser<PanelCommonExchangeGroup>("PanelCommonExchangeGroup");
    parsers.addParser<PanelCommonExchangeItem>("PanelCommonExchangeItem");
    // An entry covers one name only, even where several names share a beginning. PanelCommonRank,
    // PanelCommonRankItem and PanelCommonRankItemBase each need their own line, and leaving out
    // one of them is not made good by the other two.
    parsers.addParser<PanelCommonRank>("PanelCommonRank");
    parsers.addParser<PanelCommonRankItem>("PanelCommonRankItem");
    parsers.addParser<PanelCommonRankItemBase>("PanelCommonRankItemBase");
    // "Rewad" is the spelling of the class, the header and the key alike, so layouts must write it
    // this way too. It also decides the place in the list: "d" sorts before "r", which puts this
    // line ahead of PanelCommonRewardLst.
    parsers.addParser<PanelCommonRewadItem>("PanelCommonRewadItem");
    parsers.addParser<PanelCommonRewardLst>("PanelCommonRewardLst");
    parsers.addParser<PanelEarnCoinItem>("PanelEarnCoinItem");
    parsers.addParser<PanelEasterEgg>("PanelEasterEgg");
    parsers.addParser<PanelExchangeItem>("PanelExchangeItem");
    parsers.addParser<PanelExpNodeDisplay>("PanelExpNodeDisplay");
    parsers.addParser<PanelFirstRecharge>("PanelFirstRecharge");
    parsers.addParser<PanelFrontBg>("PanelFrontBg");
    parsers.addParser<PanelGame>("PanelGame");
    parsers.addParser<PanelGemsCard>("PanelGemsCard");
    parsers.addParser<PanelGemsTree>("PanelGemsTree");
    parsers.addParser<PanelGoldWashing>("PanelGoldWashing");
    parsers.addParser<PanelGoldWashingItem>("PanelGoldWashingItem");
    parsers.addParser<PanelInGameMask>("PanelInGameMask");
    parsers.addParser<PanelJackpotList>("PanelJackpotList");
    parsers.addParser<PanelJackpotRankItem>("PanelJackpotRankItem");
    parsers.addParser<PanelLevelAward>("PanelLevelAward");
    // No include above bears the name of this class, so its declaration arrives through one of the
    // other headers. The same holds for PanelTournamentRankItemSearch further down. Take care when
    // splitting or dropping a header in the list above: one that seems to serve a single class may
    // also carry one of these two, and this function would then stop compiling.
    parsers.addParser<PanelLevelAwardList>("PanelLevelAwardList");
    parsers.addParser<PanelLevelNode>("PanelLevelNode");
    parsers.addParser<PanelLineInfo>("PanelLineInfo");
    parsers.addParser<PanelLines>("PanelLines");
    parsers.addParser<PanelLobbyIcon>("PanelLobbyIcon");
    parsers.addParser<PanelLoginReward>("PanelLoginReward");
    parsers.addParser<PanelMachinePartItem>("PanelMachinePartItem");
    parsers.addParser<PanelMarkLetter>("PanelMarkLetter");
    parsers.addParser<PanelMaskCircle>("PanelMaskCircle");
    parsers.addParser<PanelMaskParticle>("PanelMaskParticle");
    // As with the other odd spellings, "Retangle" is the text that layouts must match. Correcting
    // only the class name would leave this key as it is, and correcting only the key would cut off
    // the layouts that use it.
    parsers.addParser<PanelMaskRetangle>("PanelMaskRetangle");
    parsers.addParser<PanelMiniGameStars>("PanelMiniGameStars");
    parsers.addParser<PanelNewbie>("PanelNewbie");
    parsers.addParser<PanelNumber>("PanelNumber");
    parsers.addParser<PanelOneGemsMsg>("PanelOneGemsMsg");
    parsers.addParser<PanelOneSystemMessage>("PanelOneSystemMessage");
    parsers.addParser<PanelOpenBox>("PanelOpenBox");
    parsers.addParser<PanelOpponentRoller>("PanelOpponentRoller");
    parsers.addParser<PanelPagePoints>("PanelPagePoints");
    parsers.addParser<PanelPayOut>("PanelPayOut");
    parsers.addParser<PanelPropIcon>("PanelPropIcon");
    parsers.addParser<PanelPropInfo>("PanelPropInfo");
    parsers.addParser<PanelPropRoller>("PanelPropRoller");
    parsers.addParser<PanelPropTip>("PanelPropTip");
    parsers.addParser<PanelPropUpgradeItem>("PanelPropUpgradeItem");
    parsers.addParser<PanelRankIcon>("PanelRankIcon");
    parsers.addParser<PanelRankList>("PanelRankList");
    parsers.addParser<PanelRankPrizeItem>("PanelRankPrizeItem");
    parsers.addParser<PanelRankRewardItem>("PanelRankRewardItem");
    parsers.addParser<PanelRechargeItem>("PanelRechargeItem");
    parsers.addParser<PanelReportNum>("PanelReportNum");
    // The keys form one flat set without a module prefix. This short name belongs to the slot
    // game, while PanelPropRoller comes from the prop module and PanelOpponentRoller from
    // tournament/1v1. Another module that wants a roller must choose a longer name, since
    // "PanelRoller" is taken for all layouts.
    parsers.addParser<PanelRoller>("PanelRoller");
    parsers.addParser<PanelRoomInfoList>("PanelRoomInfoList");
    parsers.addParser<PanelRoomItem>("PanelRoomItem");
    parsers.addParser<PanelRoundSummary>("PanelRoundSummary");
    parsers.addParser<PanelSetHeadIcon>("PanelSetHeadIcon");
    parsers.addParser<PanelSpecialAbility>("PanelSpecialAbility");
    parsers.addParser<PanelStarBenefit>("PanelStarBenefit");
    parsers.addParser<PanelTalkMessage>("PanelTalkMessage");
    parsers.addParser<PanelThemeIntroduction>("PanelThemeIntroduction");
    parsers.addParser<PanelThemeItem>("PanelThemeItem");
    parsers.addParser<PanelThemeMenu>("PanelThemeMenu");
    parsers.addParser<PanelToolBar>("PanelToolBar");
    parsers.addParser<PanelTopRoleInfo>("PanelTopRoleInfo");
    parsers.addParser<PanelTotalSummary>("PanelTotalSummary");
    parsers.addParser<PanelTournamentRankItem>("PanelTournamentRankItem");
    parsers.addParser<PanelTournamentRankItemSearch>("PanelTournamentRankItemSearch");
    parsers.addParser<PanelVernier>("PanelVernier");
    parsers.addParser<PictureAwardBall>("PictureAwardBall");
    parsers.addParser<PictureCoin>("PictureCoin");
    parsers.addParser<PictureCountTip>("PictureCountTip");
    parsers.addParser<PictureFirstRecharge>("PictureFirstRecharge");
    // This class has two roles: here it is a window that layouts can name, and startDialogs() in
    // StartTable.cpp also starts it as a service. Renaming or removing it therefore touches both
    // tables.
    parsers.addParser<PictureLightSweep>("PictureLightSweep");
    parsers.addParser<PictureMirror>("PictureMirror");
    parsers.addParser<PictureRankFlag>("PictureRankFlag");
    parsers.addParser<PictureRankInfoItem>("PictureRankInfoItem");
    parsers.addParser<PictureShine>("PictureShine");
    parsers.addParser<PictureUnlockFlag>("PictureUnlockFlag");
    parsers.addParser<ProgressBarExp>("ProgressBarExp");
    parsers.addParser<ProgressBarSummary>("ProgressBarSummary");
    parsers.addParser<ProgressHighLightBar>("ProgressHighLightBar");
    // The call names no parser, so the choice is made inside addParser() and not on this line.
    // RichEditBoxParser.h is included above, yet nothing in this function mentions that parser by
    // name. Keep this in mind when tidying the includes by looking only at the names used in the
    // list.
    parsers.addParser<RichEditBox>("RichEditBox");
    parsers.addParser<RichLabel>("RichLabel");
    parsers.addParser<RollIcon>("RollIcon");
    parsers.addParser<RollSpecialIcon>("RollSpecialIcon");
    parsers.addParser<SystemHeadIcon>("SystemHeadIcon");
    parsers.addParser<ThemeBgPicture>("ThemeBgPicture");
    parsers.addParser<TouchableButton>("TouchableButton");
    // Taking out a line, this one or any other, leaves the rest of the function compiling, because
    // no entry refers to another. The loss shows only when a layout asks for the name. Search the
    // layouts for the text, and not just the code for the class, before removing an entry.
    parsers.addParser<UserImage>("UserImage");
}

}  // namespace tables
