/*
 * Turns a task type into navigation. goToTask first sends the tasks picked out by isDoneInBestRoom
 * to the highest unlocked room, and a switch then finds a lobby tab, dialog, sub-scene or event
 * for the others. No state is kept between calls: the work is handed to the singletons that own
 * each screen. Rating is the one case that also asks HandlerEarnCoin to change the task's state.
 */
#include "game/modules/earn_coin/TaskDestination.h"

#include "base/Constants.h"
#include "game/modules/earn_coin/HandlerEarnCoin.h"
#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/prop/DialogProp.h"
#include "game/modules/prop/PanelRoleInfo.h"
#include "game/modules/star/DialogStar.h"
#include "game/platform/ISystemUtil.h"
#include "game/scene/SceneMgr.h"
#include "game/utils/Placeholder.h"
#include "protocol/LocalMessages.h"

namespace {

constexpr int32_t kFirstRoomId = 1;

bool isDoneInBestRoom(TaskType type)
{
    // The range test depends on the order of the enumerators: a type placed between WinFirstBingos
    // and LastCounted goes to the best room without a case of its own in goToTask.
    return type == TaskType::WinCoinsAtBingo || type == TaskType::BuyCards ||
           (type >= TaskType::WinFirstBingos && type <= TaskType::LastCounted);
}

void openUpgrades(PanelRoleInfo::Type page)
{
    // Two selections are nested here: the page inside PanelRoleInfo, and the lobby tab in its
    // boosts mode.
    PanelRoleInfo::getInstance().selectTabByType(page);
    PanelLobby::getInstance().selectTab(PanelBottomTabBar::TAB_BOOST_AND_COLLECTION,
                                        PanelBoostAndCollectionEntry::MODE_BOOSTS);
}

// Nobody can tell whether the player does rate the game: opening its page is enough.
void rateGame()
{
    HandlerEarnCoin& tasks = HandlerEarnCoin::getInstance();
    ISystemUtil& system = ISystemUtil::getInstance();
    const std::string link = tasks.getEarnCoinLinkByType(TaskType::RateGame);
    // An empty link falls back to the built-in address. Either goes through fillPlaceholder with
    // the package name.
    system.sendLocalMessage(
        MsgShowView::of(fillPlaceholder(link.empty() ? LIKE_LOTTAROO_URL : link, system.getPackageName())));
    // An id of 0 stands for no such task: the page still opens, but no change of state is
    // requested.
    if (const int32_t id = tasks.getFirstIdByType(TaskType::RateGame))
        tasks.requestChangeState(id);
}

}  // namespace

void goToTask(TaskType type, int32_t target)
{
    PanelLobby& lobby = PanelLobby::getInstance();
    // Comes before the switch because WinCoinsAtBingo and BuyCards have no case there and would
    // end in the default, which does nothing.
    if (isDoneInBestRoom(type))
        return lobby.jumpToRoomId(HandlerLobby::getInstance().getMaxUnlockRoomId());

    switch (type) {
    // The one use of target, which is a room id here; the other types ignore it.
    case TaskType::PlayInRoom: lobby.jumpToRoomId(target); break;
    case TaskType::ReachLevel:
    case TaskType::WinBingos:
    case TaskType::PlayRounds:
    case TaskType::UseBoosts:
    case TaskType::DaubNumbers: lobby.jumpToRoomId(kFirstRoomId); break;
    case TaskType::UpgradeBoosts: openUpgrades(PanelRoleInfo::Type::BOOST); break;
    case TaskType::UpgradePowerUps: openUpgrades(PanelRoleInfo::Type::POWER_UP); break;
    case TaskType::BuyBoosts: DialogProp::getInstance().show(); break;
    case TaskType::SpinReels:
    case TaskType::WinCoinsAtSlots: lobby.selectTab(PanelBottomTabBar::TAB_SLOTS); break;
    case TaskType::MakePurchases:
    case TaskType::BuyGems: SceneMgr::getInstance().pushSubScene(SCENE_IDS::RECHARGE); break;
    case TaskType::RateGame: rateGame(); break;
    case TaskType::SetHeadIcon:
        HandlerEarnCoin::getInstance().notifyEvent(HandlerEarnCoinEvent::EVENT_SET_HEAD_ICON);
        break;
    case TaskType::SpinGemsTree: PanelEventCenter::open(EventMode::GEMS_TREE); break;
    case TaskType::JoinStar: DialogStar::getInstance().show(); break;
    case TaskType::OfferWall: HandlerMise::getInstance().getOfferState(); break;
    default: break;
    }
}
