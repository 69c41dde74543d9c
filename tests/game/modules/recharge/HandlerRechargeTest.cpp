/*
 * Checks how the shop reads its offers: prices from a text of currency and amount pairs, and the
 * offer list from a downloaded JSON answer. Each answer is handed to the handler as a load event,
 * and a listener counts how often a list is announced.
 */
#include "game/modules/recharge/HandlerRecharge.h"

#include "game/loader/LoaderEvents.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST(HandlerRecharge, ReadsThePriceOfExactlyOneCurrency)
{
    const std::pair<const char*, float> cases[] = {
        {"EUR:4.49|USD:4.99|", 4.99f}, {"USD:1|USD:2", 1}, {"USD:4.99:x", 0}, {"usd:4.99", 0}, {"", 0}};
    for (const auto& [config, price] : cases)
        EXPECT_FLOAT_EQ(HandlerRecharge::getPriceFromConfig(config, "USD"), price) << config;
}

TEST(HandlerRecharge, SortsOffersByFlagAndSurvivesAnyShapeOfList)
{
    RecordingHost host;
    HandlerRecharge shop;
    int lists = 0;
    shop.registerEvent(HandlerRechargeEvent::EVENT_RECEIVE_RECHARGE_INFO, &shop, [&] { ++lists; });
    const auto answer = [&](const char* body) {
        LoadDataEvent event("sale list");
        event.data = body;
        shop.onGetRechargeInfo(event);
    };

    answer(R"([{"pc_id": "a", "pc_flag": "05"}, {"pc_id": "b", "pc_flag": "5"}, {"pc_id": "c", "pc_flag": "5"},
               {"pc_id": "d", "pc_flag": "6"}, {"pc_id": "e", "pc_flag": "6", "pc_selected": "1"},
               {"pc_id": "f", "pc_flag": "hot", "pc_point": "5000000000"}, {"pc_id": [], "pc_free_point": {}}, 7])");
    EXPECT_THAT(shop.getStarBuyList(), SizeIs(3));
    ASSERT_THAT(shop.getRecharegeBuyList(), SizeIs(3));
    EXPECT_EQ(shop.getRecharegeBuyList()[0].amount, 5000000000);
    // Offer "e" is the fifth entry, and its index 4 counts over the whole answer, not within one
    // of the sorted lists.
    EXPECT_EQ(shop.getSelectedOrderIndex(), 4);

    // Empty text, cut-off JSON and an object instead of an array raise no event, yet leave the
    // offer list empty.
    for (const char* broken : {"", "[{", R"({"pc_id": "a"})"})
        answer(broken);
    EXPECT_EQ(lists, 1);
    EXPECT_THAT(shop.getRechargeInfo(), IsEmpty());

    // An empty array is a valid answer and is announced. The special gifts found in the first
    // answer outlast it.
    answer("[]");
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(shop.getSpecialGift().productId, "e");
    EXPECT_EQ(shop.getSpecialOldGift().productId, "b");
}

}  // namespace
