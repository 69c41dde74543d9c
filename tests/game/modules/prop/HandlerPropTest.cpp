/*
 * Feeds server messages straight into the boost handler and reads its state back through getters,
 * raised events and the count of unsent bytes. The lists must arrive first, since purchases and
 * display counts build on them. Effects and special rewards are stored per cell under three
 * indexes, and each of the two has its own rule for what a second message may overwrite.
 */
#include "game/modules/prop/HandlerProp.h"

#include "game/net/IMsgMgr.h"
#include "game/utils/GameDefine.h"
#include "support/EventLog.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Event = HandlerPropEvent;

namespace {

class HandlerPropTest : public testing::Test {
protected:
    // Gives 4 of boost 1 and none of boost 2, so the total the tests start from is 4.
    void receiveBoosts()
    {
        MsgPropDataInit list;
        list.nextUpgradeId = 2;
        list.boosts = {{.boostId = 1, .count = 4, .level = 2},
                       {.boostId = 2, .count = 0, .level = 1, .upgradeCost = 500, .requiredLevel = 3}};
        props.onMsgPropDataInit(list);
    }

    RecordingHost host;
    HandlerProp props;
};

TEST_F(HandlerPropTest, IsInitializedOnlyByBothListsAndAgainAfterAReset)
{
    EventLog log(props, {Event::EVENT_PROP_DATA_INITIALIZED});
    receiveBoosts();
    EXPECT_THAT(log.take(), IsEmpty());
    props.onMsgPropConfig({});
    EXPECT_THAT(log.take(), ElementsAre("EVENT_PROP_DATA_INITIALIZED"));

    props.reset();
    // The reset forgot the boost list too, so the config alone is not enough, although both had
    // been received before.
    props.onMsgPropConfig({});
    EXPECT_FALSE(props.isInitialized());
}

TEST_F(HandlerPropTest, OnePurchaseIsInFlightAndOnlyKnownBoostsAreListed)
{
    receiveBoosts();
    const auto bytesSent = [] { return IMsgMgr::getInstance().getUnsentBytes().size(); };
    props.requestBuyProp(1);
    const size_t oneRequest = bytesSent();
    // The first request has not been answered, so this one must add no bytes. The size is compared
    // with that after the first request, not with zero, as the message manager is shared.
    props.requestBuyProp(1);
    EXPECT_EQ(bytesSent(), oneRequest);

    MsgPropBuyAck answer;
    // Boost 9 is missing from the received list, so it is left out of the bought items. It still
    // counts in the total: 4 + 1 + 2 = 7.
    answer.boosts = {{9, 1}, {2, 2}};
    props.onMsgPropBuyAck(answer);
    EXPECT_THAT(props.getCurrBuyItems(), ElementsAre(HandlerProp::BoughtItem{2, 2}));
    EXPECT_EQ(props.getAllPropCounts(), 7);
    // The answer has ended the purchase in flight, so a new request goes out again.
    props.requestBuyProp(1);
    EXPECT_GT(bytesSent(), oneRequest);
}

TEST_F(HandlerPropTest, BoostsStillFlyingAreHeldBackFromTheDisplay)
{
    receiveBoosts();
    props.setAddPropsForDisplay(9);
    // 4 owned less 9 in flight would be -5; the display stops at 0.
    EXPECT_EQ(props.getAllPropCountsForDisplay(), 0);
    // 9 - 8 leaves 1 in flight, so 4 - 1 = 3 are shown. The next 8 exceed what is left, which
    // stops at 0 instead of raising the display above the 4 owned.
    props.decAddPropsForDisplay(8);
    EXPECT_EQ(props.getAllPropCountsForDisplay(), 3);
    props.decAddPropsForDisplay(8);
    EXPECT_EQ(props.getAllPropCountsForDisplay(), 4);
}

TEST_F(HandlerPropTest, ACellKeepsItsFirstEffectButItsLastSpecialReward)
{
    props.onMsgPropEventNotify(MsgPropEventNotify::of(2, 60, 0, 1, 2, 3));
    // The cell already has an effect of 60, so this one is dropped. The next message names a cell
    // far outside any card and must leave the stored effect alone too.
    props.onMsgPropEventNotify(MsgPropEventNotify::of(3, 6, 0, 1, 2, 3));
    props.onMsgPropEventNotify(MsgPropEventNotify::of(3, 6, 0, INT32_MAX, INT32_MAX, -1));
    EXPECT_EQ(props.findPropEffect(1, 2, 3)->value, 60);

    struct Case {
        int32_t type, storedType, storedValue;
    };
    // The order matters, as all cases hit the same cell. Types 1 and 2 store the amount 40, type 4
    // stores 0 and type 3 stores the value 7. Type 5 is not accepted, so the 3 and 7 before it
    // remain.
    for (const auto [type, storedType, storedValue] : {Case{1, 1, 40}, {2, 2, 40}, {4, 4, 0}, {3, 3, 7}, {5, 3, 7}}) {
        MsgSpecialReward reward;
        reward.type = type;
        reward.amount = 40;
        reward.value = 7;
        reward.cells = {{1, 2, 3}};
        props.onMsgSpecialReward(reward);
        const auto stored = props.getSpecialRewardValue(GameDefine::formatPrimaryKey(1, 2, 3));
        EXPECT_EQ(std::pair(stored.type, stored.value), std::pair(storedType, storedValue)) << type;
    }

    props.resetGameData();
    EXPECT_EQ(props.findPropEffect(1, 2, 3), nullptr);
    EXPECT_EQ(props.getSpecialRewardValue(GameDefine::formatPrimaryKey(1, 2, 3)).type, 3) << "kept until new cards";
}

}  // namespace
