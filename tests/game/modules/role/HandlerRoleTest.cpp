/*
 * Sends role messages to the shared role handler and checks balances, raised events, level nodes
 * and currency exchange. Amounts still to be shown arriving are kept apart from the balance: the
 * display subtracts them, while purchases are checked against the full balance. The other tests
 * rely on the handler comparing each message with what it already holds.
 */
#include "game/modules/role/HandlerRole.h"

#include "support/EventLog.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HandlerRoleTest : public testing::Test {
protected:
    OfflineGame game;
    HandlerRole& role = HandlerRole::getInstance();
};

TEST_F(HandlerRoleTest, PendingMoneyIsHeldBackFromTheDisplayOnly)
{
    role.onUpdateRoleInfo(MsgUpdatePlayerInfo::of(1000, 100));
    // With true the 500 also go into the balance, which becomes 1500, so 1500 can be paid while
    // the display stays at 1500 - 500 = 1000.
    role.setAddCoinsForDisplay(500, true);
    EXPECT_EQ(role.getCoinsForDisplay(), 1000);
    EXPECT_TRUE(role.checkMoney(1500, HandlerRole::TYPE_MONEY::COINS));
    EXPECT_FALSE(role.checkMoney(101, HandlerRole::TYPE_MONEY::CASH));

    // The server's 1500 replaces the balance and does not add to it; the pending 500 are still
    // held back. Releasing 200 leaves 300, so 1200 show.
    role.onUpdateRoleInfo(MsgUpdatePlayerInfo::of(1500, 100));
    role.decAddCoinsForDisplay(200);
    EXPECT_EQ(role.getCoinsForDisplay(), 1200);
    // 900 is more than the 300 pending, which stops at 0, so the display ends at the balance and
    // not above it.
    role.decAddCoinsForDisplay(900);
    EXPECT_EQ(role.getCoinsForDisplay(), 1500);

    // With false the balance stays 100, and 100 - 300 is shown as 0.
    role.setAddCashsForDisplay(300, false);
    EXPECT_EQ(role.getCashsForDisplay(), 0);
    // 100 plus the largest 32-bit value would overflow, so the balance stops at that maximum.
    role.setAddCashsForDisplay(INT32_MAX, true);
    EXPECT_EQ(role.getCash(), INT32_MAX);
}

TEST_F(HandlerRoleTest, ALevelMessageRaisesOnlyWhatChanged)
{
    EventLog events(role, {HandlerRoleEvent::ROLE_INFO_LEVEL_UPDATED, HandlerRoleEvent::ROLE_INFO_EXP_UPDATE});
    std::vector<int64_t> deltas;
    role.registerEvent(HandlerRoleEvent::ROLE_INFO_EXP_UPDATE, &events,
                       [&](const HandlerRoleEvent& event) { deltas.push_back(event.expDelta); });
    const auto raisedBy = [&](int32_t level, int64_t exp) {
        role.onUpdateRoleLevelInfo(MsgNotifyPlayerLevelup::of(level, exp, 100, 50));
        return events.take();
    };

    EXPECT_THAT(raisedBy(0, 40), ElementsAre("ROLE_INFO_EXP_UPDATE"));
    EXPECT_THAT(raisedBy(0, 40), IsEmpty());
    // A new level raises the experience event as well, even with the same 40 points, and its delta
    // is then 0.
    EXPECT_THAT(raisedBy(1, 40), ElementsAre("ROLE_INFO_LEVEL_UPDATED", "ROLE_INFO_EXP_UPDATE"));
    // The delta is the plain difference, 5 - 40 = -35, and may be negative after a level-up.
    raisedBy(2, 5);
    EXPECT_THAT(deltas, ElementsAre(40, 0, -35));
}

TEST_F(HandlerRoleTest, ALevelKeepsItsFirstNodesSorted)
{
    MsgExpNodeRewardInfo info;
    info.level = 0;
    // The nodes arrive as 2, 1 and are stored by id, so the Coins node comes first.
    info.nodes = {{2, RewardType::Cash, 0}, {1, RewardType::Coins, 0}};
    role.onGetExpNodeInfo(info);
    info.currentNodeId = 1;
    // A later message without nodes updates the current node but keeps the two stored ones.
    info.nodes.clear();
    role.onGetExpNodeInfo(info);

    ASSERT_EQ(role.getLevelNodeInfo(0).size(), 2u);
    EXPECT_EQ(role.getLevelNodeInfo(0).front().rewardType, RewardType::Coins);
    EXPECT_THAT(role.getLevelNodeInfo(9), IsEmpty());
    EXPECT_EQ(role.getCurrNodeLvl(0), 1);
    // A level below 0 has no entry and counts as passed, not as an error.
    EXPECT_EQ(role.getCurrNodeLvl(-1), HandlerRole::kAllNodesPassed);
}

TEST_F(HandlerRoleTest, OneExchangeRunsAtATime)
{
    EventLog events(role, {HandlerRoleEvent::EXCHANGE_CURRENCY_REQUEST, HandlerRoleEvent::EXCHANGE_CURRENCY_RESULT,
                           HandlerRoleEvent::EXCHANGE_CURRENCY_FAILED});
    // In each round the second request comes while the first is unanswered and raises nothing.
    // Result 1 gives the failed event and 0 the result event; both free the handler, or the second
    // round could not start.
    for (const int result : {1, 0}) {
        role.requestExchangeCurrency(ExchangeKind::GemsToCoins, 10);
        role.requestExchangeCurrency(ExchangeKind::GemsToCoins, 20);
        role.onMsgCurrencyExchangeAck(MsgCurrencyExchangeAck::of(result, ExchangeKind::GemsToCoins, 10, 500));
    }
    EXPECT_THAT(events.take(), ElementsAre("EXCHANGE_CURRENCY_REQUEST", "EXCHANGE_CURRENCY_FAILED",
                                           "EXCHANGE_CURRENCY_REQUEST", "EXCHANGE_CURRENCY_RESULT"));
}

}  // namespace
