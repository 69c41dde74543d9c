/*
 * Buys boosts in the shop and upgrades them on their own screen, and checks the client's display
 * against the server's records. A spin passes through stages that the tests follow in order: the
 * purchase is answered, the rollers stop one after another, the boosts fly to the stock, and only
 * then do the counts change. Other tests disturb that path with refusals, short answers, missing
 * coins or a restart. Rules must be set before the lobby is entered, since account and prices come
 * from them.
 */
#include "game/modules/prop/DialogProp.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/prop/PanelPropRoller.h"
#include "game/modules/role/HandlerRole.h"
#include "protocol/LocalMessages.h"
#include "server/Player.h"
#include "server/economy/Boosts.h"
#include "support/Scenario.h"
#include "ui/resources/PieceInfo.h"
#include "ui/widgets/Picture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class BoostScenario : public Scenario {
protected:
    void openShop()
    {
        startInLobby();
        DialogProp::getInstance().show();
        runFor(0.5);
    }

    void openUpgrades()
    {
        startInLobby();
        player.tap("m_TabBtn4");
        player.tap("m_BtnBoost");
        runFor(1.2);
    }

    std::vector<std::string> shownCounts() { return player.texts("m_PanelIconContainer/m_LblCounts"); }

    // Written as text to be comparable with the labels. The comparison goes by position, so the
    // icons must stand in the same order as the server's entries.
    std::vector<std::string> ownedCounts()
    {
        std::vector<std::string> counts;
        for (const auto& [id, count] : server().player().state<server::OwnedProps>().counts)
            counts.push_back(std::to_string(count));
        return counts;
    }

    std::vector<bool> rolling()
    {
        std::vector<bool> states;
        for (const PanelPropRoller* roller : player.windows<PanelPropRoller>())
            states.push_back(roller->isRolling());
        return states;
    }

    // Compares the whole pattern at once, so {false, true, true} means that the first roller has
    // stopped while both others still turn.
    void waitForRollers(const std::vector<bool>& states)
    {
        waitFor("the rollers", [&] { return rolling() == states; });
    }
};

TEST_F(BoostScenario, ASpinStopsTheRollersInTurnAndTheBoostsFlyIntoTheStock)
{
    openShop();
    EXPECT_TRUE(player.sees("FREE SPIN"));
    EXPECT_EQ(player.reads("m_LblFreeTime"), "00 : 00 : 00");
    player.tap("m_PanelIconContainer/m_Panel4");
    player.waitToSee("win a bingo at once");
    screenshot("boost-shop");

    const auto before = shownCounts();
    player.tap("m_BtnBuy0");
    waitForRollers({false, true, true});
    EXPECT_FALSE(player.waitForWindow("m_BtnBuy0").isEnable()) << "although the price has come back";
    screenshot("boost-shop-spinning");
    waitForRollers({false, false, true});
    waitForRollers({false, false, false});
    // All rollers stand still, but the boosts have not flown yet, so the stock must read as before
    // the purchase.
    EXPECT_EQ(shownCounts(), before);

    std::vector<std::string> bought;
    const MsgPropBuyAck answer = server().sent<MsgPropBuyAck>().at(0);
    // Repeats each picture by its count to get one entry per roller. An answer of {4, 2} and {1,
    // 1} becomes the picture of 4 twice and that of 1 once.
    for (const auto& [id, count] : answer.boosts)
        bought.insert(bought.end(), static_cast<size_t>(count), HandlerProp::getInstance().getPropPieceId(id));
    std::vector<std::string> shown;
    for (const PanelPropRoller* roller : player.windows<PanelPropRoller>())
        shown.push_back(roller->getResultPropIcon()->getPieceInfo()->getId());
    EXPECT_EQ(shown, bought);
    runFor(0.9);
    screenshot("boost-shop-flight");
    waitFor("the counts", [&] { return shownCounts() == ownedCounts(); });
    EXPECT_EQ(player.timesHeard("SFX_SPIN_END"), 3);
    // The last digit is left out, so any time from 03 : 59 : 50 to 03 : 59 : 59 will do.
    EXPECT_TRUE(player.sees("03 : 59 : 5"));

    const int64_t coins = server().player().coins();
    player.tapText("500 TO SPIN");
    waitForRollers({false, false, false});
    player.tap("m_BtnClose");
    player.waitForNoDialog();
    DialogProp::getInstance().show();
    runFor(0.3);
    // The dialog was closed with the boosts possibly still on their way. On reopening, the counts
    // must be complete without waiting for any flight.
    EXPECT_EQ(shownCounts(), ownedCounts()) << "closing cut the flights short";
    EXPECT_EQ(HandlerRole::getInstance().getCoins(), coins - 500);
}

TEST_F(BoostScenario, TheShopRecoversFromARefusalAShortAnswerAndAnEmptyOffer)
{
    openShop();
    MsgPropBuyAck refusal;
    refusal.result = 1;
    MsgPropBuyAck oneBoost;
    // One boost for three rollers. Those without a result still have to stop and free the button.
    oneBoost.wayId = 1;
    oneBoost.boosts = {{4, 1}};
    for (const MsgPropBuyAck& answer : {refusal, oneBoost}) {
        server().answerNext<MsgPropBuyReq>(answer);
        player.tap("m_BtnBuy0");
        waitForRollers({false, false, false});
        EXPECT_TRUE(player.waitForWindow("m_BtnBuy0").isEnable());
    }

    // A remaining time below zero is displayed as zero and not as a negative clock.
    push(MsgUpdateFreebuyTime::of(-5, 0));
    EXPECT_EQ(player.reads("m_LblFreeTime"), "00 : 00 : 00");
    // An empty configuration offers nothing to spin for, so the tap must not set the rollers
    // going.
    push(MsgPropConfig());
    player.tap("m_BtnBuy0");
    EXPECT_THAT(rolling(), ElementsAre(false, false, false));
}

TEST_F(BoostScenario, APoorPlayerGoesThroughTheExchangeAndComesBack)
{
    // One coin less than the 500 that a spin costs.
    setRules(R"({"accounts": {"veteran": {"coins": 499}}})");
    openShop();
    // With time left until the next free spin, the button asks for its price. Otherwise the
    // purchase would be free and never reach the exchange.
    push(MsgUpdateFreebuyTime::of(60, 0));
    player.tapText("500 TO SPIN");
    player.tapText("Get More");
    player.tap("m_BtnExchange");
    waitFor("the coins", [] { return HandlerRole::getInstance().getCoins() > 500; });
    // The missing coins were noticed on the client, and coming back with enough does not buy on
    // its own: the player has to tap again.
    EXPECT_THAT(server().received<MsgPropBuyReq>(), SizeIs(0));
    player.tap("m_BtnClose");
    player.waitToSee("500 TO SPIN");
}

TEST_F(BoostScenario, ARestartInTheExchangeForgetsTheWayBackToTheShop)
{
    setRules(R"({"accounts": {"veteran": {"coins": 0}}})");
    openShop();
    push(MsgUpdateFreebuyTime::of(60, 0));
    player.tapText("500 TO SPIN");
    player.tapText("Get More");
    player.waitForWindow("m_BtnExchange");
    // Restarts while the exchange still has the shop to return to. Opened afresh from the lobby,
    // it must close to no dialog at all.
    host().send(MsgResetGame::of(MsgResetGame::kRestart));
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::LOBBY);

    player.tap("m_BtnBuyCoin");
    player.tap("m_BtnClose");
    player.waitForNoDialog();
}

TEST_F(BoostScenario, UpgradesRiseInTurnUntilALevelIsNeededAndThenToTheTop)
{
    // The 1000 coins cover exactly two steps of 500, and the second needs level 12 while the
    // player has 11. The strength starts at 100 and grows by 10, which gives the 110% in the
    // description.
    setRules(R"({"accounts": {"veteran": {"level": 11, "coins": 1000}}, "boosts": {"boosts": {
        "steps": [{"coins": 500, "playerLevel": 1}, {"coins": 500, "playerLevel": 12}],
        "props": [{"id": 4, "strengths": [{"first": 100, "perLevel": 10}]}]}}})");
    openUpgrades();
    EXPECT_TRUE(player.seesWindow("m_PicCountTipUpgradableBoost"));
    EXPECT_EQ(player.reads("m_LblBoost"), "Boosts Lv 1");
    EXPECT_THAT(player.reads("m_LblDescribe"), testing::EndsWith("the bingo pays 110% more."));

    player.tap("m_BtnUnlock");
    EXPECT_EQ(waitForRequest<MsgPropUplevReq>().boostId, 4);
    // 500 coins are left for the second step, but the level is too low, so the hint that something
    // can be upgraded must go.
    EXPECT_FALSE(player.seesWindow("m_PicCountTipUpgradableBoost"));
    player.waitToSee("Boosts Lv 2");
    EXPECT_EQ(player.reads("m_LblNextLevelNum"), "2") << "until the animation changes it";
    player.waitToSee("Unlocks At Lv 12");
    EXPECT_EQ(player.reads("m_LblNextLevelNum"), "3");
    EXPECT_FALSE(player.waitForWindow("m_BtnUnlock").isEnable());
    screenshot("upgrades-locked");

    // The server's record is raised first and the client told afterwards. With the message alone,
    // the server would still judge the next upgrade by level 11.
    server().player().edit<server::Profile>().level = 12;
    MsgNotifyPlayerLevelup levelUp;
    levelUp.level = 12;
    push(levelUp);
    // A level-up may or may not bring up a dialog here, and an open one would cover the button.
    if (player.seesDialog()) {
        player.pressBack();
        player.waitForNoDialog();
    }
    player.tap("m_BtnUnlock");
    player.waitToSee("Max Level");
    EXPECT_FALSE(player.seesWindow("m_BtnUnlock"));
    screenshot("upgrades-max");

    player.tap("m_BtnPoweUp");
    player.tap("m_BtnUnlock");
    // Both steps are paid, 1000 - 500 - 500 = 0, so the power-up is refused on the client and no
    // request goes out.
    player.waitToSee("You don't have enough coins");
    EXPECT_THAT(server().received<MsgSpecialLevelUpReq>(), SizeIs(0));
}

TEST_F(BoostScenario, PowerUpsHaveTheirOwnPageAndTheScreenSurvivesAnInterruptedOpening)
{
    openUpgrades();
    screenshot("upgrades-boosts");
    player.tap("m_BtnPoweUp");
    player.tap("m_BtnUnlock");
    player.waitToSee("Power Ups Lv 1");
    player.waitToSee("Coin Cache has a 30% chance");
    player.tap("m_ScrollContainer/m_PanelTemplate");
    player.waitToSee("to pay 37 coins");
    screenshot("upgrades-power-ups");
    player.pressBack();

    // The first stay of 0.2 seconds leaves the screen in the middle of its opening, the second
    // lets it finish. Neither may leave parts of it behind on the other tab.
    for (const double seconds : {0.2, 1.2}) {
        player.tap("m_TabBtn0");
        EXPECT_FALSE(player.seesWindow("m_BtnPoweUp"));
        player.tap("m_TabBtn4");
        player.tap("m_BtnBoost");
        runFor(seconds);
    }
    // The page chosen before is still the current one. The button tapped next is the one inside
    // the open screen, which switches back to the boosts.
    EXPECT_TRUE(player.sees("Next Power Ups Lv"));
    player.tap("m_BtnBoost");
    player.waitToSee("Next Boosts Lv");
}

}  // namespace
