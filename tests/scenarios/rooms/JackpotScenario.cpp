/*
 * Plays the jackpot room, where daubs in the top row of the first card open boxes and a full row
 * also wins the pool. The helpers lead through the rules, buy the cards and start the round, in
 * that order, and the tests compare the display with what the server was sent and paid out. They
 * also cover a restart in mid-round, a refused purchase and a player who cannot pay.
 */
#include "game/app/Lottaroo.h"
#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/in_game/jackpot/HandlerJackpot.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "protocol/RoomMessages.h"
#include "support/BingoScenario.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"

using namespace testing;

namespace {

class JackpotScenario : public BingoScenario {
protected:
    // The rules have to be seen and closed before the entry screen can be used, and the last wait
    // lets its figures arrive.
    void comeIn()
    {
        startInLobby();
        enterRoom(806);
        player.waitToSee("Five for the jackpot");
        screenshot("jackpot-rules");
        closeRules();
        player.waitToSee("Latest winners");
        letMessagesArrive();
    }

    void waitForPurchase()
    {
        waitFor("the purchase", [] { return HandlerRoom::getInstance().hasBoughtCard(); });
    }

    // The round may start only after the purchase has been confirmed, or the player would have no
    // cards in it.
    void play()
    {
        player.tap("m_BtnPlay");
        player.waitToSee("4 CARDS");
        waitForPurchase();
        startRound();
    }

    // Gives a plain window unless a class is named, as for the progress bar, whose own methods are
    // needed.
    template <class Window = IWindow>
    Window& marquee(const std::string& id)
    {
        return *card(0).findChildAs<Window>("m_PanelContent/m_PicJackpot/" + id);
    }

    void openBoxes()
    {
        player.tap("m_BtnOpen");
        runFor(1.2);
        screenshot("jackpot-boxes-opening");
        player.waitForWindow("m_BtnContinue");
    }
};

TEST_F(JackpotScenario, TheTopRowWinsFiveBoxesAndThePool)
{
    comeIn();
    screenshot("jackpot-entry");
    EXPECT_EQ(player.reads("m_LblTotalJackpots"), "200");
    EXPECT_EQ(player.reads("m_LblNeedTickets"), "48");
    EXPECT_TRUE(player.seesWindow("m_PanelJackpotLst/m_PanelScrollBar"));
    // The price changes from 48 without tickets to 1 once there are three, so tickets are used
    // before cash.
    server().player().pay({RewardType::JackpotTicket, 0, 3});
    letMessagesArrive();
    EXPECT_EQ(player.reads("m_LblNeedTickets"), "1");
    play();

    // A cell outside the top row does not count here: the tap is neither sent to the server nor
    // shown as a daub.
    daub(0, 1, 0);
    letMessagesArrive();
    EXPECT_THAT(server().received<MsgMarkNumber>(), IsEmpty());
    EXPECT_FALSE(cell(0, 1, 0).isChecked());
    EXPECT_FALSE(card(1).findChildAs("m_PanelContent/m_PicJackpot")->isVisible());

    // Boxes open in the order of the daubs, whatever their columns.
    daub(0, 0, 3);
    daub(0, 0, 4);
    runFor(1.5);
    screenshot("jackpot-card");
    EXPECT_TRUE(marquee("m_PicCheck1").isVisible());
    EXPECT_FALSE(marquee("m_PicBox3").isEnable());
    // The bar runs from the first box to the fifth, so two boxes make one step of four, or 0.25,
    // and five make 1.
    EXPECT_FLOAT_EQ(marquee<ProgressBarH>("m_ProgressBarH").getProgressPercent(), 0.25f);
    for (const int32_t column : {0, 1, 2})
        daub(0, 0, column);
    runFor(1.5);
    EXPECT_FLOAT_EQ(marquee<ProgressBarH>("m_ProgressBarH").getProgressPercent(), 1);
    EXPECT_TRUE(marquee("m_PicBox4").isEnable());
    // The fifth box is enabled by the last daub but not yet ticked before the claim.
    EXPECT_FALSE(marquee("m_PicCheck4").isVisible());
    claim(0);
    runFor(1.3);
    screenshot("jackpot-win");

    room().endRound();
    player.waitForWindow("m_PicJackpotBox", 15);
    runFor(0.5);
    screenshot("jackpot-boxes");
    openBoxes();
    screenshot("jackpot-rewards");
    // The pool pays more than the 200 shown on entry, and after the win the entry screen reads 200
    // again.
    EXPECT_EQ(player.reads("m_PanelJackpotReward/m_LblValue"), "208");
    EXPECT_THAT(player.texts("m_PanelRewards/m_LblValue"), SizeIs(5));
    player.tap("m_BtnContinue");
    endRound();
    collectRewards();

    letMessagesArrive();
    // Three tickets were paid in and one was spent on the round.
    EXPECT_EQ(player.reads("m_LblHasTickets"), "2");
    EXPECT_EQ(player.reads("m_LblTotalJackpots"), "200");
    EXPECT_EQ(player.reads("m_PanelJackpotLst/m_LblName"), server().player().name());
    EXPECT_EQ(HandlerRole::getInstance().getCash(), server().player().cash());
}

TEST_F(JackpotScenario, BoxesWonBeforeARestartAreOpenedWithoutTheJackpot)
{
    comeIn();
    play();
    daub(0, 0, 0);
    daub(0, 0, 1);
    // The restart discards what the game knows, so the server must have both daubs before it.
    letMessagesArrive();
    Lottaroo::restartGame();
    player.waitForScene(SCENE_IDS::LOADING);
    // The round is still on, so the game has to return straight to it after loading.
    player.waitForScene(SCENE_IDS::GAME);
    runFor(3);
    EXPECT_TRUE(marquee("m_PicCheck1").isVisible());
    // Two daubs mean ticks on boxes 0 and 1 and none on box 2, and later two rewards without the
    // pool.
    EXPECT_FALSE(marquee("m_PicCheck2").isVisible());

    room().endRound();
    openBoxes();
    screenshot("jackpot-boxes-only");
    EXPECT_FALSE(player.seesWindow("m_PanelJackpotReward"));
    EXPECT_THAT(player.texts("m_PanelRewards/m_LblValue"), SizeIs(2));
}

TEST_F(JackpotScenario, APurchaseThatIsRefusedCanBeTriedAgain)
{
    comeIn();
    // Only the next request gets this refusal, so the second tap can go through.
    server().answerNext<MsgBuyCard>(MsgBuyCardAck::of(1));
    player.tap("m_BtnPlay");
    player.tap("m_BtnPlay");
    waitForPurchase();
    EXPECT_FALSE(HandlerJackpot::getInstance().requestPlay()) << "the room sells no second round";
}

TEST_F(JackpotScenario, WithoutTicketsOrCashNothingIsSentAndTicketsAreOnOffer)
{
    // One less than the price of 48, so the player just fails to afford a round.
    setRules(R"({"accounts": {"veteran": {"cash": 47}}})");
    comeIn();
    player.tap("m_BtnPlay");
    player.waitToSee("enough gems");
    // The game itself must notice the lack of cash, before any request goes out.
    EXPECT_THAT(server().received<MsgBuyCard>(), IsEmpty());

    player.tapText("Not Now");
    // From here the player must be led to the event page with the RED_GEM mode.
    player.tap("m_BtnGetCard");
    runFor(1);
    EXPECT_EQ(PanelEventCenter::getInstance().getMode(), EventMode::RED_GEM);
}

}  // namespace
