/*
 * Brings the message boxes up and down as one group, driven by a single table. Start-up walks the
 * table from the top and shutdown walks it from the bottom, so a box may rely on those listed
 * above it for its whole life.
 */
#include "game/modules/msg_box/MsgBoxAccountFreeze.h"
#include "game/modules/msg_box/MsgBoxAds.h"
#include "game/modules/msg_box/MsgBoxBonusGameAward.h"
#include "game/modules/msg_box/MsgBoxBonusGameStart.h"
#include "game/modules/msg_box/MsgBoxChooseAccount.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgBoxDisconnectCompensate.h"
#include "game/modules/msg_box/MsgBoxError.h"
#include "game/modules/msg_box/MsgBoxFreeSpinsAward.h"
#include "game/modules/msg_box/MsgBoxGameCenter.h"
#include "game/modules/msg_box/MsgBoxLevelUp.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/msg_box/MsgBoxRechargeNotify.h"
#include "game/modules/msg_box/MsgBoxUnlockTip.h"
#include "game/modules/msg_box/MsgBoxVornPromotion.h"
#include "game/modules/msg_box/MsgboxMaintain.h"

#include <algorithm>
#include <ranges>

namespace {

// Plain function pointers let boxes of unrelated types share one array.
struct BoxClass {
    bool (*initialize)();
    void (*terminate)();
};

// Both members must be static and take no arguments, or they would not convert to these pointers.
template <class Box>
constexpr BoxClass box{&Box::initialize, &Box::terminate};

// clang-format off
constexpr BoxClass kBoxes[] = {
    box<MsgBoxCommon>,
    box<MsgBoxOutOfCash>,
    box<MsgBoxError>,
    box<MsgBoxLevelUp>,
    box<MsgBoxAds>,
    box<MsgboxMaintain>,
    box<MsgBoxBonusGameStart>,
    box<MsgBoxBonusGameAward>,
    box<MsgBoxDisconnectCompensate>,
    box<MsgBoxUnlockTip>,
    box<MsgBoxAccountFreeze>,
    box<MsgBoxRechargeNotify>,
    box<MsgBoxChooseAccount>,
    box<MsgBoxVornPromotion>,
    box<MsgBoxGameCenter>,
    box<MsgBoxFreeSpinsAward>,
};
// clang-format on

}  // namespace

bool MsgBoxMgr::initialize()
{
    // Stops at the first box that fails: those below it are not initialized, and the result is
    // false.
    return std::ranges::all_of(kBoxes, [](const BoxClass& entry) { return entry.initialize(); });
}

void MsgBoxMgr::terminate()
{
    // The manager is reset while the boxes still exist.
    getInstance().reset();
    for (const BoxClass& entry : std::views::reverse(kBoxes))
        entry.terminate();
}
