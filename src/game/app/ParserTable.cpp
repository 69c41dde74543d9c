#include "game/app/Tables.h"

#include "game/custom_controls/BgScrollContainer.h"
#include "game/custom_controls/ClipPanel.h"
#include "game/custom_controls/ClipProgressBarSummary.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/FlipPicture.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/custom_controls/LabelLoading.h"
#include "game/custom_controls/LoadingPicture.h"
#include "game/custom_controls/PanelMaskParticle.h"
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
#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/common/PanelCommonRewardLst.h"
#include "game/modules/earn_coin/PanelEarnCoinItem.h"
#include "game/modules/exchange/PanelExchangeItem.h"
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
#include "game/modules/in_game/PanelToolBar.h"
#include "game/modules/in_game/PictureAwardBall.h"
#include "game/modules/in_game/PictureShine.h"
#include "game/modules/lobby/PanelBottomTabBar.h"
#include "game/modules/lobby/PanelRoomInfoList.h"
#include "game/modules/lobby/PanelRoomItem.h"
#include "game/modules/lobby/head_image/PanelSetHeadIcon.h"
#include "game/modules/lobby/head_image/SystemHeadIcon.h"
#include "game/modules/recharge/PanelFirstRecharge.h"
#include "game/modules/recharge/PanelRechargeItem.h"
#include "game/modules/recharge/PictureFirstRecharge.h"
#include "game/modules/slot/in_game/PanelLines.h"
#include "game/modules/slot/in_game/PanelRoller.h"
#include "game/modules/slot/in_game/RollIcon.h"
#include "game/modules/star/PanelBonus.h"
#include "game/modules/star/PanelStarBenefit.h"
#include "ui/layout/UiParser.h"
#include "ui/layout/WidgetParsers.h"

namespace tables {

void addWindowParsers(UiParser& parsers)
{
    parsers.addParser<BgScrollContainer>("BgScrollContainer");
    parsers.addParser<ButtonLottery>("ButtonLottery");
    parsers.addParser<ButtonLotteryNewbie, PanelParser>("ButtonLotteryNewbie");
    parsers.addParser<ClipPanel>("ClipPanel");
    parsers.addParser<ClipProgressBarSummary>("ClipProgressBarSummary");
    parsers.addParser<DynamicallyScrollContainer>("DynamicallyScrollContainer");
    parsers.addParser<FlipPicture>("FlipPicture");
    parsers.addParser<LabelBMFont>("LabelBMFont");
    parsers.addParser<LabelLoading>("LabelLoading");
    parsers.addParser<LabelTemplate>("LabelTemplate");
    parsers.addParser<LoadingPicture>("LoadingPicture");
    parsers.addParser<PanelBallList>("PanelBallList");
    parsers.addParser<PanelBg>("PanelBg");
    parsers.addParser<PanelBingo>("PanelBingo");
    parsers.addParser<PanelBingo9Grid>("PanelBingo9Grid");
    parsers.addParser<PanelBingoNewbie>("PanelBingoNewbie");
    parsers.addParser<PanelBonus>("PanelBonus");
    parsers.addParser<PanelBottomTabBar>("PanelBottomTabBar");
    parsers.addParser<PanelCommonRewadItem>("PanelCommonRewadItem");
    parsers.addParser<PanelCommonRewardLst>("PanelCommonRewardLst");
    parsers.addParser<PanelEarnCoinItem>("PanelEarnCoinItem");
    parsers.addParser<PanelExchangeItem>("PanelExchangeItem");
    parsers.addParser<PanelFirstRecharge>("PanelFirstRecharge");
    parsers.addParser<PanelGame>("PanelGame");
    parsers.addParser<PanelLines>("PanelLines");
    parsers.addParser<PanelMaskParticle>("PanelMaskParticle");
    parsers.addParser<PanelNumber>("PanelNumber");
    parsers.addParser<PanelPagePoints>("PanelPagePoints");
    parsers.addParser<PanelRankIcon>("PanelRankIcon");
    parsers.addParser<PanelRankList>("PanelRankList");
    parsers.addParser<PanelRechargeItem>("PanelRechargeItem");
    parsers.addParser<PanelReportNum>("PanelReportNum");
    parsers.addParser<PanelRoller>("PanelRoller");
    parsers.addParser<PanelRoomInfoList>("PanelRoomInfoList");
    parsers.addParser<PanelRoomItem>("PanelRoomItem");
    parsers.addParser<PanelSetHeadIcon>("PanelSetHeadIcon");
    parsers.addParser<PanelStarBenefit>("PanelStarBenefit");
    parsers.addParser<PanelToolBar>("PanelToolBar");
    parsers.addParser<PanelTopRoleInfo>("PanelTopRoleInfo");
    parsers.addParser<PanelVernier>("PanelVernier");
    parsers.addParser<PictureAwardBall>("PictureAwardBall");
    parsers.addParser<PictureCoin>("PictureCoin");
    parsers.addParser<PictureCountTip>("PictureCountTip");
    parsers.addParser<PictureFirstRecharge>("PictureFirstRecharge");
    parsers.addParser<PictureLightSweep>("PictureLightSweep");
    parsers.addParser<PictureMirror>("PictureMirror");
    parsers.addParser<PictureShine>("PictureShine");
    parsers.addParser<PictureUnlockFlag>("PictureUnlockFlag");
    parsers.addParser<ProgressBarExp>("ProgressBarExp");
    parsers.addParser<ProgressBarSummary>("ProgressBarSummary");
    parsers.addParser<ProgressHighLightBar>("ProgressHighLightBar");
    parsers.addParser<RichEditBox>("RichEditBox");
    parsers.addParser<RichLabel>("RichLabel");
    parsers.addParser<RollIcon>("RollIcon");
    parsers.addParser<SystemHeadIcon>("SystemHeadIcon");
    parsers.addParser<ThemeBgPicture>("ThemeBgPicture");
    parsers.addParser<TouchableButton>("TouchableButton");
    parsers.addParser<UserImage>("UserImage");
}

}  // namespace tables
