/*
 * Feeds server messages straight into HandlerCollection and checks its state and the events it
 * sends. Room, set, item and reward messages each update a part of that state, and a set counts as
 * collectable by its items and its claimed flag together. The log returns what came since it was
 * last read, so the order of changes and reads matters.
 */
#include "game/modules/collection/HandlerCollection.h"

#include "game/modules/lobby/HandlerLobby.h"
#include "support/EventLog.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Event = HandlerCollectionEvent;

namespace {

class HandlerCollectionTest : public testing::Test {
protected:
    HandlerCollectionTest()
    {
        // Sets 1 and 10 get a room each. A set without one, such as 99 below, makes no group.
        MsgRoomInfo list;
        list.rooms = {{.roomId = 1, .collectId = 1}, {.roomId = 10, .collectId = 10}};
        HandlerLobby::getInstance().onMsgGetRoomInfo(list);
    }

    void receiveSets(std::vector<MsgCollectionInfo::_ST_INFO> sets)
    {
        MsgCollectionInfo info;
        info.sets = std::move(sets);
        collections.onMsgCollectionInfo(info);
    }

    void change(int16_t item, int by)
    {
        // The sign picks the operation and the size is sent as a positive amount: -2 becomes
        // operation 2 with amount 2.
        collections.onMsgCollectionDataUpdate(MsgCollectionUpdate::of(by > 0 ? 1 : 2, item, std::abs(by)));
    }

    // Declared first, so the game is built before the handler is fetched and outlives the log.
    OfflineGame game;
    HandlerCollection& collections = HandlerCollection::getInstance();
    EventLog log{collections,
                 {Event::EVENT_INIT_COLLECTION_LIST, Event::EVENT_UPDATE_COLLECTION_LIST,
                  Event::EVENT_UPDATE_NUM_COLLECTABLE_GROUPS, Event::EVENT_UPDATE_REWARD_INFO}};
};

TEST_F(HandlerCollectionTest, ASetIsClaimableFromItsLastItemUntilItIsClaimed)
{
    change(7, 2);
    receiveSets({{.collectionId = 99, .pieceIds = {7}}, {.collectionId = 10, .pieceIds = {7, 8}}});
    EXPECT_THAT(log.take(), ElementsAre("EVENT_INIT_COLLECTION_LIST"));
    // Room 1 came first in the room list, yet index 0 gives room 10, because the set list has no
    // set 1.
    EXPECT_EQ(HandlerLobby::getInstance().getRoomInfo(0, HandlerLobby::ROOM_TYPE::COLLECTION)->roomId, 10);
    // Item 7 was already held, so one more of it completes nothing.
    change(7, 1);
    EXPECT_THAT(log.take(), IsEmpty());

    change(8, 1);
    EXPECT_THAT(log.take(), ElementsAre("EVENT_UPDATE_COLLECTION_LIST", "EVENT_UPDATE_NUM_COLLECTABLE_GROUPS"));
    EXPECT_EQ(collections.getNextCanCollectCollectionId(), 10);

    // Both items are still held; the claimed flag alone makes the set stop counting.
    receiveSets({{.collectionId = 1, .pieceIds = {7}}, {.claimed = 1, .collectionId = 10, .pieceIds = {7, 8}}});
    EXPECT_EQ(collections.getCollectionNums(), 1) << "only the first list makes groups";
    EXPECT_EQ(collections.getNumOfCollectableGroups(), 0);
}

TEST_F(HandlerCollectionTest, ANewItemStartsAtItsCountAndCountsDoNotWrapRound)
{
    // Taking 1 from an unknown item records the sent amount, 1, as its count. Taking 2 from that
    // stops at 0, and adding 1 to 255 stays at 255.
    change(7, -1);
    EXPECT_EQ(collections.getCollectionItemCountById(7), 1);
    change(7, -2);
    EXPECT_EQ(collections.getCollectionItemCountById(7), 0);
    change(7, 255);
    change(7, 1);
    EXPECT_EQ(collections.getCollectionItemCountById(7), 255);
}

TEST_F(HandlerCollectionTest, OnlyLaterRewardListsAreAnnounced)
{
    MsgCollectionRewardInfo info;
    info.rewards = {{1, {{1, 500}}}, {10, {{2, 5}}}};
    collections.onMsgCollectionRewardInfo(info);
    EXPECT_THAT(log.take(), IsEmpty());
    // The second list names just set 10: its amount goes from 5 to 9, while set 1 keeps its 500.
    info.rewards = {{10, {{2, 9}}}};
    collections.onMsgCollectionRewardInfo(info);
    EXPECT_THAT(log.take(), ElementsAre("EVENT_UPDATE_REWARD_INFO"));
    EXPECT_EQ(collections.getRewardInfoByCollectId(10)->at(0).amount, 9);
    EXPECT_EQ(collections.getRewardInfoByCollectId(1)->at(0).amount, 500);
}

}  // namespace
