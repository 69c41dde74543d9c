#include "game/modules/lobby/pop_up/PopUps.h"

#include "game/modules/lobby/pop_up/PopUpVornPromotion.h"
#include "game/modules/mise/DialogActivityPopup.h"
#include "game/modules/msg_box/MsgBoxAds.h"
#include "game/modules/msg_box/MsgBoxDisconnectCompensate.h"
#include "game/modules/rank/DialogRankAward.h"
#include "game/modules/rank/HandlerRank.h"
#include "game/modules/star/DialogSpecialGifts.h"
#include "game/modules/tournament/scratch_card/DialogScratchCardRankReward.h"

namespace {

using PopUpAds = DialogPopUp<MsgBoxAds>;
using PopUpActivity = DialogPopUp<DialogActivityPopup>;
using PopUpVipPromt = DialogPopUp<DialogSpecialGifts>;
using PopUpDisconnectCompenstate = DialogPopUp<MsgBoxDisconnectCompensate>;

/// Shows the winnings of the leaderboard that has waited longest.
class PopUpBingoRankReward final : public IPopUp {
    void onBegin() override
    {
        const int32_t serverType = HandlerRank::getInstance().popRankRewardServerType();
        if (serverType == 0)
            return end();
        doPopupDialog(DialogRankAward::getInstance());
        DialogRankAward::getInstance().setupUi(serverType);
    }
};

class PopUpScratchCard final : public IPopUp {
    void onBegin() override
    {
        doPopupDialog(DialogScratchCardRankReward::getInstance());
        DialogScratchCardRankReward::getInstance().setupUi();
    }
};

}  // namespace

std::unique_ptr<IPopUp> createPopUp(NotifyPopupMgr::NOTIFY_TYPE type)
{
    using enum NotifyPopupMgr::NOTIFY_TYPE;
    switch (type) {
    case ADS: return std::make_unique<PopUpAds>();
    case VORN_PROMOTION: return std::make_unique<PopUpVornPromotion>();
    case ACTIVITY: return std::make_unique<PopUpActivity>();
    case VIP_PROMPT: return std::make_unique<PopUpVipPromt>();
    case BINGO_RANK_REWARD: return std::make_unique<PopUpBingoRankReward>();
    case DISCONNECT_COMPENSATE: return std::make_unique<PopUpDisconnectCompenstate>();
    case SCRATCH_CARD: return std::make_unique<PopUpScratchCard>();
    default: return nullptr;
    }
}
