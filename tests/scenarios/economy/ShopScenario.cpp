/*
 * Plays purchases, exchanges of gems and coins, the first-purchase gift and star membership
 * against the test server and the host. A purchase leaves the client as a billing request to the
 * host and ends in a message box, after which the balance is checked on the top bar or against the
 * server. The list of offers comes from a URL, which lets tests stall it, break it or replace it.
 * Rules and replaced answers have to be set before the step that loads them.
 */
#include "game/effects/FlyStarParticle.h"
#include "game/modules/recharge/PanelRechargeItem.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/star/DialogSpecialGifts.h"
#include "game/modules/star/HandlerStar.h"
#include "game/scene/SceneMgr.h"
#include "protocol/LocalMessages.h"
#include "protocol/RoundMessages.h"
#include "protocol/StarMessages.h"
#include "server/economy/Membership.h"
#include "support/BingoScenario.h"
#include "ui/resources/PieceInfo.h"
#include "ui/widgets/Picture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* kSaleList = "get_game_card";

class ShopScenario : public BingoScenario {
protected:
    // Waits for the window only; the offers may still be loading, so wait for a price or a tile
    // before tapping one.
    void openShop()
    {
        player.tap("m_BtnBuyCash");
        player.waitForWindow("m_BtnGetCoins");
    }

    void dismissBox(std::string_view title)
    {
        player.waitToSee(title);
        player.tap("m_BtnOk");
        runFor(0.4);
    }

    // Coins and gems must match in the same poll; the shown numbers can lag behind the real
    // balance.
    void expectTheServersBalance()
    {
        const HandlerRole& role = HandlerRole::getInstance();
        waitFor("the balance", [&] {
            return role.getCoinsForDisplay() == server().player().coins() &&
                   role.getCashsForDisplay() == server().player().cash();
        });
    }

    // Compares label text, so thousands need their comma, as in "1,000".
    void waitForTopBar(const std::string& coins, const std::string& gems)
    {
        waitFor("the top bar to show " + coins + " and " + gems, [&] {
            return player.reads("m_PanelCoin/m_LblCoin") == coins && player.reads("m_PanelCash/m_LblCash") == gems;
        });
    }
};

TEST_F(ShopScenario, AFirstPurchasePaysWhatItsTilePromised)
{
    startInLobby();
    openShop();
    player.waitToSee("+60 more");
    EXPECT_TRUE(player.seesWindow("m_PanelFirstChargeBonusTip"));
    EXPECT_FALSE(player.seesWindow("m_PicPercent"));
    screenshot("shop-first-purchase");

    player.tap(*player.windows<PanelRechargeItem>().at(1));
    EXPECT_EQ(host().sent<MsgBillingRequest>().at(0).productId, "102");
    dismissBox("Congratulation!");
    // 10,000 gems held before, the tile's 120 and the promised 60 more.
    EXPECT_EQ(player.reads("m_PanelCash/m_LblCash"), "10,180");

    player.waitToSee("20%");
    EXPECT_FALSE(player.sees(" more"));
    EXPECT_THAT(player.texts(), IsSupersetOf({"100", "120", "$4.99"}));
    EXPECT_EQ(screen::find("m_PicLine").size(), 4u);
    EXPECT_EQ(screen::find("m_PicHot").size(), 1u);
    screenshot("shop");

    player.tap("m_BtnLiveChat");
    EXPECT_THAT(host().sent<MsgStartActivity>().at(0).url, AllOf(HasSubstr("signed_key="), Not(HasSubstr(" "))));
    player.tap("m_BtnFreeGems");
    EXPECT_THAT(host().sent<MsgShowOffers>(), SizeIs(1));
    player.pressBack();
    EXPECT_EQ(SceneMgr::getInstance().getFrontSceneId(), SCENE_IDS::LOBBY);
}

TEST_F(ShopScenario, TheFirstPurchaseGiftIsEarnedCollectedAndGone)
{
    startInLobby();
    player.tap("m_BtnDailyBonus");
    player.waitToSee("Buy Gems");
    EXPECT_THAT(player.texts("m_PanelFirst/m_LblPrice"), ElementsAre("10,000", "50", "10"));
    player.tap("m_BtnRecharge");
    player.waitToSee("$1.99");
    player.tap(*player.windows<PanelRechargeItem>().at(0));
    dismissBox("Congratulation!");
    player.pressBack();

    EXPECT_EQ(player.reads("m_LblRecharge"), "Collect");
    screenshot("first-purchase-gift");
    player.tap("m_BtnRecharge");
    waitFor("the gift", [&] { return !player.seesWindow("m_BtnRecharge"); });
    expectTheServersBalance();
    // 10,000 at the start, 60 from the first tile and 50 from the gift.
    EXPECT_EQ(server().player().cash(), 10000 + 60 + 50);

    player.pressBack();
    player.tap("m_BtnLoginReward");
    // Once this tab is there the dialog is built, so a missing m_TabBtn0 means the gift is gone
    // and not merely late.
    player.waitForWindow("m_TabBtn1");
    EXPECT_FALSE(player.seesWindow("m_TabBtn0"));
}

TEST_F(ShopScenario, WhatIsBoughtAndExchangedInTheShopReachesTheTopBarAndOutlastsARestart)
{
    // Empty balances make the sums exact: the first tile brings 60 gems, and the exchange turns 20
    // of them into 1,000 coins, leaving 40.
    setRules(R"({"accounts": {"veteran": {"coins": 0, "cash": 0}}})");
    startInLobby();
    openShop();
    player.waitToSee("$1.99");
    player.tap(*player.windows<PanelRechargeItem>().at(0));
    dismissBox("Congratulation!");
    player.tap("m_BtnGetCoins");
    player.tap("m_Panel0/m_BtnExchange");
    letMessagesArrive();
    player.pressBack();
    player.waitForNoDialog();
    player.pressBack();
    waitForTopBar("1,000", "40");

    host().send(MsgResetGame::of(MsgResetGame::kRestart));
    // The lobby is still in front when the restart is sent, so waiting for the lobby alone could
    // end too early.
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);
    waitForTopBar("1,000", "40");
}

TEST_F(ShopScenario, TheStoresAnswersAreToldApart)
{
    startInLobby();
    for (const uint32_t silent : {4, 7, 9})
        host().send(MsgBillingResponse::of(silent, ""));
    runFor(0.3);
    EXPECT_FALSE(player.seesDialog());

    // The text holds a printf conversion and must come out letter for letter.
    host().send(MsgBillingResponse::of(1, "100%s declined"));
    player.waitToSee("purchase failed, error string=100%s declined");
    dismissBox("Purchase Error");
    host().send(MsgBillingResponse::of(3, ""));
    dismissBox("A previous order has been delivered.");
}

TEST_F(ShopScenario, NeitherARestartNorABadListKeepsTheShopEmpty)
{
    startInLobby();
    server().stallUrl(kSaleList);
    openShop();
    // The restart has to catch the request unanswered, so the test first makes sure that it has
    // reached the server.
    waitFor("the request", [&] { return server().stalledRequestCount() > 0; });
    host().send(MsgResetGame::of(MsgResetGame::kRestart));
    player.waitForScene(SCENE_IDS::LOADING);
    server().restoreUrl(kSaleList);
    player.waitForScene(SCENE_IDS::LOBBY);

    server().answerUrl(kSaleList, 200, "<html>");
    openShop();
    waitFor("the refusal", [&] { return host().logged("parse recharge info failed!"); });
    // A list that cannot be parsed leaves the loading picture up; the test goes back and opens the
    // shop again to get a new list.
    EXPECT_TRUE(player.seesWindow("m_PicLoading"));
    player.tap("m_PanelTop/m_BtnBack");

    server().restoreUrl(kSaleList);
    // Five empty offers, one with the largest int64_t beside a percentage, and a last one of 777:
    // missing fields and the top of the range must still give seven tiles.
    server().answerUrl(kSaleList, 200, R"([{}, {}, {}, {}, {}, {"pc_point": "9223372036854775807", "pcc_memo": "9%"},
        {"pc_point": "777"}])");
    openShop();
    waitFor("seven offers", [&] { return player.windows<PanelRechargeItem>().size() == 7; });
    const auto items = player.windows<PanelRechargeItem>();
    // Tiles stand six to a row, so the seventh starts the second row, right under the first.
    EXPECT_EQ(items[6]->getPosition(), items[0]->getPosition() + Point(0, items[0]->getSize().height));
    player.drag("m_ScrollContainer", {0, -250});
    player.waitToSee("777");
}

TEST_F(ShopScenario, EveryOfferShowsThePictureOfItsPlace)
{
    startInLobby();
    std::string offers = "[{}";
    for (int i = 1; i < 101; ++i)
        offers += ", {}";
    server().answerUrl(kSaleList, 200, offers + "]");
    openShop();
    // Most of them lie beyond the end of the list's view.
    const auto allRows = [&] {
        std::vector<const PanelRechargeItem*> rows;
        // A tile in sight leads to the parent, whose children include those out of sight. With
        // none in sight the result is empty and the wait goes on.
        if (const auto inSight = player.windows<PanelRechargeItem>(); !inSight.empty()) {
            for (const IWindow* child : inSight.front()->getParent()->getChildren()) {
                if (const auto* row = dynamic_cast<const PanelRechargeItem*>(child))
                    rows.push_back(row);
            }
        }
        return rows;
    };
    waitFor("a hundred and one offers", [&] { return allRows().size() == 101; });

    const auto items = allRows();
    // The number is the place counted from one: index 8 gives 09 and index 98 gives 99. Index 100
    // stays at 99 as well, and index 0 has a picture of its own.
    const std::pair<size_t, const char*> pictures[] = {{0, "formal_icon_b02"},      {1, "formal_icon_cash_02"},
                                                       {8, "formal_icon_cash_09"},  {11, "formal_icon_cash_12"},
                                                       {98, "formal_icon_cash_99"}, {100, "formal_icon_cash_99"}};
    for (const auto& [index, piece] : pictures)
        EXPECT_EQ(items[index]->findChildAs<Picture>("m_PicCash")->getPieceInfo()->getId(), piece) << index;
}

TEST_F(ShopScenario, AFreeStarCountsDownIsExtendedAndRunsOut)
{
    startInLobby();
    player.tap("m_BtnStar");
    player.waitToSee("12h 0m 0s");
    runFor(0.3);
    screenshot("star-free");
    player.tap("m_BtnCollect");
    waitFor("the membership", [] { return HandlerStar::getInstance().isStar(); });
    waitFor("the flying star", [] { return FlyStarParticle::m_TotalInst == 1; });
    EXPECT_FALSE(player.seesWindow("m_PicCountTipStar"));

    openShop();
    player.tap("m_BtnJoinStar");
    player.waitToSee("11h 59m 57s");
    player.waitToSee("11h 59m 56s");
    EXPECT_TRUE(player.seesWindow("m_PanelScrollBar"));
    player.tap("m_PanelContent/m_BtnBuy");
    dismissBox("Congratulation!");
    // The bought week is added to the free half day: 7d plus 12h less some seconds reads 7d 11h
    // 59m.
    EXPECT_EQ(player.reads("m_LblLfetTime"), "7d 11h 59m");
    screenshot("star");
    expectTheServersBalance();

    push(MsgVipInfo::of(2, 1));
    HandlerStar::getInstance().refreshStartState();
    // Checked at once, because the wait that follows lasts until the star has run out.
    EXPECT_TRUE(player.seesWindow("m_LblWillExpired"));
    player.waitForWindow("m_LblLockDescribe");
    EXPECT_FALSE(HandlerStar::getInstance().isStar());
    screenshot("star-expired");
}

TEST_F(ShopScenario, AStarWinsAFifthMoreAtBingo)
{
    sitDown(kClassicRoom, 1);
    // Membership has to be there before the round ends: 1000 coins plus a fifth is 1200.
    server().feature<server::Membership>().extend(server().player(), 1);
    seat().winnings().coins = 1000;
    endRound();
    EXPECT_EQ(server().sent<MsgGameOver>().at(0).coinsWon, 1200);
}

TEST_F(ShopScenario, TheSpecialGiftStaysUntilItIsBought)
{
    startInLobby();
    push(MsgPresentVipPromotion{});
    player.waitToSee("$4.99");
    EXPECT_EQ(player.reads("m_PanelOldTemplate/m_LblPrice"), "$9.99");
    // After an answer with code 7 the dialog must stay, so that the gift can still be bought
    // below.
    host().send(MsgBillingResponse::of(7, ""));
    runFor(0.4);
    screenshot("special-gift");

    player.tap("m_PanelBenefitTemplate/m_BtnBuy");
    dismissBox("Congratulation!");
    EXPECT_FALSE(DialogSpecialGifts::getInstance().isShow());
    EXPECT_TRUE(HandlerStar::getInstance().isStar());
}

TEST_F(ShopScenario, AnExchangePaysOnceAndARefusalLeadsToTheShop)
{
    // 30 gems pay for one exchange of 20; the 10 left are too few for a second, which leads to the
    // shop.
    setRules(R"({"accounts": {"veteran": {"coins": 0, "cash": 30}}})");
    startInLobby();
    player.tap("m_BtnBuyCoin");
    runFor(0.3);
    screenshot("exchange");

    // Both directions at one price, and no balance from the server to hide a second addition.
    MsgCurrencyExchangeConfig samePrice;
    // The opposite offer also costs 20, so the price alone cannot tell which offer the answer
    // below belongs to; its kind must.
    samePrice.kind = ExchangeKind::CoinsToGems;
    samePrice.offers = {{20, 1}};
    push(samePrice);
    push(MsgCurrencyExchangeAck::of(0, ExchangeKind::GemsToCoins, 20, 1000));
    // The real balance changes at once, while the shown one has to be waited for.
    EXPECT_EQ(HandlerRole::getInstance().getCoins(), 1000);
    waitFor("the coins", [] { return HandlerRole::getInstance().getCoinsForDisplay() == 1000; });

    player.tap("m_Panel0/m_BtnExchange");
    // One exchange at a time: the other row is disabled as soon as the first is tapped.
    EXPECT_FALSE(screen::find("m_Panel1/m_BtnExchange").at(0)->isEnable());
    runFor(0.6);
    expectTheServersBalance();
    EXPECT_EQ(server().player().cash(), 10);

    player.tap("m_Panel0/m_BtnExchange");
    player.waitForNoDialog();
    EXPECT_EQ(SceneMgr::getInstance().getFrontSceneId(), SCENE_IDS::RECHARGE);
}

}  // namespace
