/*
 * Checks purchases, membership and the exchange of gems for coins. Purchases enter as HTTP
 * requests handed directly to the world, while gifts, membership and exchanges use the client's
 * messages. Results are read from the player's balance and from what the client receives, in some
 * tests after a restart or a jump in time.
 */
#include "protocol/PlayerMessages.h"
#include "protocol/RechargeMessages.h"
#include "protocol/StarMessages.h"
#include "server/economy/Membership.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int32_t kHour = 3600;
constexpr int32_t kDay = 24 * kHour;

class ShopTest : public ServerTest {
protected:
    int buy(int64_t playerId, const std::string& product)
    {
        const server::HttpRequest request{"/sandbox/purchase",
                                          {{"m_id", std::to_string(playerId)}, {"product", product}}};
        const int status = server().world().dispatch(request).status;
        // Lets the clients receive what the purchase has sent before the test looks at it.
        servers.poll();
        return status;
    }
};

TEST_F(ShopTest, TheBonusAndTheGiftAreForTheFirstPurchaseOnly)
{
    WireClient& client = logIn();
    const int32_t cash = client.player().cash();
    client.send(MsgChargeGiftReq{});
    EXPECT_NE(client.take<MsgChargeGiftAck>().result, 0);

    // An unknown product and an unknown player are both answered with 404, and neither changes the
    // balance checked below.
    EXPECT_EQ(buy(client.playerId, "102x"), 404);
    EXPECT_EQ(buy(client.playerId + 1, "102"), 404);
    EXPECT_EQ(buy(client.playerId, "102"), 200);
    // The first purchase brings 180 and the same product later 120, so the bonus is 60.
    EXPECT_EQ(client.player().cash(), cash + 180);
    buy(client.playerId, "102");
    EXPECT_EQ(client.player().cash(), cash + 180 + 120);

    // The gift refused before any purchase is now given once, and the second request gets 1.
    for (const int result : {0, 1}) {
        client.send(MsgChargeGiftReq{});
        EXPECT_EQ(client.take<MsgChargeGiftAck>().result, result);
    }
    buy(client.playerId, "101");

    servers.stop();
    WireClient& again = logIn();
    // The 300 are 180 + 120 from the two purchases of 102; the other 90 come from product 101 and
    // the gift.
    EXPECT_EQ(again.player().cash(), cash + 300 + 50 + 40);
    EXPECT_EQ(again.take<MsgChargeGiftInit>().state, MsgChargeGiftInit::State::Collected);
    EXPECT_EQ(again.take<MsgChargePromotion>().bonusActive, 0);
}

TEST_F(ShopTest, MembershipAddsUpRunsOutAndIsThenAdvertisedOnceADay)
{
    WireClient& client = logIn();
    client.send(MsgPresentVipTimeReceive{});
    client.send(MsgPresentVipTimeReceive{});
    EXPECT_EQ(client.takeAll<MsgVipBuyTimeNotify>().size(), 1u);
    buy(client.playerId, "201");
    // The present of 12 hours counts once although it was asked for twice, and the 7 bought days
    // are added to it.
    EXPECT_EQ(server().feature<server::Membership>().secondsLeft(client.player()), 7 * kDay + 12 * kHour);

    skipTime(7 * kDay);
    WireClient& weekLater = logIn();
    const auto expiring = weekLater.take<MsgVipInfo>();
    EXPECT_EQ(expiring.remainingSeconds, 12 * kHour);
    EXPECT_EQ(expiring.willExpire, 1);
    EXPECT_EQ(weekLater.take<MsgPresentVipNotiy>().collected, 0);
    EXPECT_THAT(weekLater.takeAll<MsgPresentVipPromotion>(), IsEmpty());

    // The membership had 12 hours left, so it ran out half a day ago. The first login after that
    // shows the promotion, and a second on the same day does not.
    skipTime(kDay);
    EXPECT_EQ(logIn().takeAll<MsgPresentVipPromotion>().size(), 1u);
    EXPECT_THAT(logIn().takeAll<MsgPresentVipPromotion>(), IsEmpty());
}

TEST_F(ShopTest, AnExchangeIsAnsweredBeforeTheBalanceAndOnlyAtListedPrices)
{
    servers.options.rulesPatch = R"({"accounts": {"veteran": {"coins": 0, "cash": 30}}})";
    WireClient& client = logIn();
    client.clear();

    client.send(MsgCurrencyExchangeReq::of(ExchangeKind::GemsToCoins, 20));
    EXPECT_THAT(client.ids(), ElementsAre(MsgCurrencyExchangeAck::kId, MsgUpdatePlayerInfo::kId));
    client.clear();

    // Each price fails for its own reason: 20 is listed but only 10 gems are left, 5 could be paid
    // but is not listed, and -20 would turn the exchange round.
    for (const int32_t price : {20, 5, -20}) {
        client.send(MsgCurrencyExchangeReq::of(ExchangeKind::GemsToCoins, price));
        EXPECT_NE(client.take<MsgCurrencyExchangeAck>().result, 0) << price;
    }
    EXPECT_EQ(client.player().coins(), 1000);
    EXPECT_EQ(client.player().cash(), 10);
}

}  // namespace
