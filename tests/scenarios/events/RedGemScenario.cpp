/*
 * Plays the red gem board, where thrown dice move a figure towards a goal 21 steps away. Landing
 * exactly on it wins everything, going past it loses the prizes of that play, and stopping earlier
 * keeps them as rubies. The server is told each throw in advance, which makes the figure's path
 * predictable. The rubies then pay for offers in the shop, and the tests compare the shown amounts
 * with the server's.
 */
#include "EventScenario.h"
#include "server/events/RedGemAdventure.h"
#include "server/events/RubyShop.h"
#include "ui/resources/PieceInfo.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Picture.h"

using namespace testing;

namespace {

class RedGemScenario : public EventScenario {
protected:
    void startPlay()
    {
        player.tap("m_PanelStart/m_Button3");
        player.waitForWindow("m_ButtonDice");
    }

    // Returns while the dice are still on show and the figure may be moving, so a caller can look
    // at that moment; walk() also waits for the end.
    void throwDice(int32_t steps)
    {
        server().feature<server::RedGemAdventure>().throwNext(steps);
        player.tap("m_ButtonDice");
        const IWindow& result = player.waitForWindow("m_PanelResult");
        EXPECT_EQ(pipsOn(result, "m_Picture1") + pipsOn(result, "m_Picture2"), steps);
    }

    void walk(int32_t steps)
    {
        throwDice(steps);
        // The result panel's disappearance serves as the sign that the move is over.
        waitFor("the figure to stop", [&] { return !player.seesWindow("m_PanelResult"); });
    }

    // Finds the number by comparing the die's picture with the six faces, whose names count from
    // zero: hbs_3 means 4 pips.
    static int32_t pipsOn(const IWindow& result, std::string_view die)
    {
        for (int32_t face = 0; face < 6; ++face) {
            if (result.findChildAs<Picture>(die)->getPieceInfo() ==
                UiResMgr::getInstance().findPieceInfo("hbs_" + std::to_string(face)))
                return face + 1;
        }
        // No face matched. The sum in throwDice() then falls short of the steps, unless the other
        // die makes up for it.
        return 0;
    }

    std::string rubiesShown() { return player.reads("m_PictureRubyInfo/m_Label1"); }
};

TEST_F(RedGemScenario, LandingOnTheGoalWinsAllAndRubiesBuyAnOfferOnce)
{
    setRules(R"({"redGemAdventure": {"squares": [{"type": 5, "count": 5}]}})");
    startInLobby();
    openPage(EventMode::RED_GEM);
    player.waitToSee("Free");
    screenshot("events-red-gem");
    startPlay();
    walk(9);

    const float place = player.waitForWindow("m_PanelRole").getPosition().x;
    tapTab(EventMode::GEMS_TREE);
    openPage(EventMode::RED_GEM);
    EXPECT_EQ(player.waitForWindow("m_PanelRole").getPosition().x, place);
    // Nine squares were walked, and each gave 5.
    EXPECT_EQ(player.reads("m_PanelItem0/m_Label3"), "X45");

    // 9 and 12 make 21, exactly the goal.
    throwDice(12);
    player.waitToSee("You won it all!");
    player.tapText("Restart");
    player.waitForWindow("m_PanelRestart");
    EXPECT_EQ(rubiesShown(), "150");
    // A win ends the play by itself, without the request that a player's stop would send.
    EXPECT_THAT(server().received<MsgRubyEndReq>(), IsEmpty());
    runFor(0.4);
    screenshot("events-red-gem-won");

    player.tap("m_PictureShopInfo/m_Button1");
    runFor(0.3);
    player.tap("m_PictureShopInfo/m_Button2");
    runFor(0.5);
    player.tap("m_ExchangeRuby1");
    letMessagesArrive();
    const int32_t left = 150 - server().sent<MsgRubyShopInfo>().back().items[1].price;
    EXPECT_EQ(player.reads("m_LabelCost"), std::to_string(left));
    screenshot("events-ruby-shop");
    // The offer is already bought, so this second tap must send nothing; the count of purchases
    // stays at one.
    player.tap(player.waitForWindow("m_ExchangeRuby1"));
    letMessagesArrive();
    EXPECT_THAT(server().received<MsgRubyShopBuy>(), SizeIs(1));

    player.tap("m_BtnRefresh");
    letMessagesArrive();
    EXPECT_TRUE(player.waitForWindow("m_ExchangeRuby1/m_BtnExchange").isEnable());
}

TEST_F(RedGemScenario, StoppingKeepsThePrizesAndPassingTheGoalSinksThem)
{
    // The one free play is used up first, so the second play costs the 10 gems that the start
    // panel then shows.
    setRules(R"({"redGemAdventure": {"freePlays": 1}})");
    startInLobby();
    openPage(EventMode::RED_GEM);
    startPlay();
    throwDice(7);
    screenshot("events-red-gem-throw");
    waitFor("the figure to stop", [&] { return !player.seesWindow("m_PanelResult"); });
    screenshot("events-red-gem-running");
    player.tap("m_PanelRun/m_Button3");
    letMessagesArrive();
    const int32_t rubies = server::RubyShop::rubiesOf(server().player());
    EXPECT_GT(rubies, 0);
    EXPECT_EQ(rubiesShown(), std::to_string(rubies));

    player.tap("m_PanelRestart/m_Button3");
    EXPECT_EQ(player.reads("m_PanelStart/m_Label1"), "10");
    const int32_t cash = server().player().cash();
    startPlay();
    walk(12);
    // 12 and 10 make 22, one step past the goal.
    walk(10);
    runFor(0.45);
    screenshot("events-red-gem-fall");
    player.waitToSee("You fell into the ocean and lost your prizes!");
    runFor(1);
    EXPECT_FALSE(player.seesWindow("m_PanelRun") || player.seesWindow("m_ButtonDice"));
    player.tapText("Restart");
    player.waitForNoDialog();
    player.waitForWindow("m_PanelStart");
    EXPECT_EQ(server().player().cash(), cash - 10);
    // The fall costs only what this play had collected; rubies kept from the earlier play remain.
    EXPECT_EQ(server::RubyShop::rubiesOf(server().player()), rubies);
}

}  // namespace
