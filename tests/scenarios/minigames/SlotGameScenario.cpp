/*
 * Plays three slot machines' mini games through the game's windows, from the winning spin back to
 * the reels, and compares what is shown with the server's balance. winGame notes the server's
 * coins once the mini game is up, and collect measures the award against that note, so a collect
 * has to follow its winGame. The last test goes without both helpers, since it reaches the mini
 * game by another way and has it broken off by a script error.
 */
#include "engine/LuaEngine.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/script/ScriptMgr.h"
#include "game/utils/CoinsUtil.h"
#include "server/features/Levels.h"
#include "support/SlotScenario.h"

#include <gmock/gmock.h>

#include <map>

namespace {

class SlotGameScenario : public SlotScenario {
protected:
    static HandlerMiniGame& session() { return HandlerMiniGame::getInstance(); }

    void winGame(const std::string& name, int32_t freeSpins = 0)
    {
        spin("13131 BBB24 24242", [=](server::SpinOutcome& outcome) { outcome.freeSpins = freeSpins; });
        player.waitForScene(SCENE_IDS::MINI_GAME, 30);
        // Noted after the scene has changed, so that the winning spin itself is already settled
        // and the difference that collect checks is the mini game's award alone.
        m_coinsBefore = server().player().coins();
        runFor(1.5);
        screenshot("mini-game-" + name + "-start");
        player.tap("m_BtnStart");
        player.waitForNoDialog();
    }

    /// Waits for the award, and goes back to the machine.
    void collect(int32_t rate)
    {
        player.waitToSee("Back to Slots");
        runFor(0.4);
        // A rate of 0, as when the clock runs out, goes through the same checks; the balance must
        // then equal m_coinsBefore.
        if (rate > 0)
            screenshot("mini-game-award-slots");
        // With a rate of 21 and a bet of 500, won is 10500, and the balance must have grown by
        // just that.
        const int64_t won = rate * session().getBet();
        EXPECT_EQ(player.reads("m_LbSlotBonusFormula"), std::to_string(rate) + " X " +
                                                            CoinsUtil::formatMoney(session().getBet()) + " = " +
                                                            CoinsUtil::formatMoney(won));
        EXPECT_EQ(player.reads("m_LblBalance"), CoinsUtil::formatMoney(m_coinsBefore + won));
        player.pressBack();
        // The window shows the new balance while the session is still open. The server's own coins
        // are compared after its end, when the award must have been booked there too.
        waitFor("the session's end", [] { return !session().isInMiniGame(); });
        EXPECT_EQ(server().player().coins(), m_coinsBefore + won);
        player.waitForScene(SCENE_IDS::SLOT_GAME);
        EXPECT_EQ(HandlerRole::getInstance().getCoinsForDisplay(), m_coinsBefore + won);
        EXPECT_FALSE(host().logged("script error"));
    }

    /// Turns a card of the pair game, and gives its rate.
    int64_t turn(int32_t card)
    {
        // Cards count from 0 and buttons from 1, so card 0 is m_BtnCard1 and card 11 is
        // m_BtnCard12.
        player.tap("m_BtnCard" + std::to_string(card + 1));
        letMessagesArrive();
        // Makes sure that the session has moved on to this card; otherwise the rate read next
        // could be that of the card before.
        EXPECT_EQ(session().getIndex(), card);
        return session().getPairValue();
    }

private:
    int64_t m_coinsBefore = 0;
};

}  // namespace

TEST_F(SlotGameScenario, RespinsKeepTheirWildsAndFreeSpinsGoOnAfterwards)
{
    startAtMachine(1001);
    winGame("respin", 2);
    EXPECT_EQ(waitForRequest<MsgMiniGameEnterReq>().themeId, 1001);
    player.pressBack();

    // Five respins: 4 are left after the first tap and 0 after the last. Waiting for the count as
    // well as the icon keeps an icon from the previous respin from passing for the new one.
    for (int32_t left = 4; left >= 0; --left) {
        player.tap("m_BtnSpin");
        waitFor("the respin", [&] { return session().getRemainSpin() == left && session().getIconId(0, 0) != 0; });
        runFor(3);
    }
    screenshot("mini-game-respin");
    // The winning spin was a MsgSlotSpinReq too. Without this it would satisfy the wait below at
    // once and be counted among the free spins.
    server().forgetTraffic();
    collect(session().getTotalRate());

    // Nothing is tapped here: the game must send the two free spins granted by winGame on its own.
    waitForRequest<MsgSlotSpinReq>();
    player.waitToSee("Back to", 40);
    EXPECT_EQ(server().received<MsgSlotSpinReq>().size(), 2u);
}

TEST_F(SlotGameScenario, TheWheelStopsWhereTheServerSays)
{
    startAtMachine(1002);
    winGame("wheel");
    for (int spin = 1; spin <= 3; ++spin) {
        const std::string result = "m_LblResult" + std::to_string(spin);
        player.tap("m_BtnSpin");
        waitFor("the wheel", [&] { return player.reads(result) != "?"; });

        // The rotation is in radians; divided by 30 degrees it becomes a number of segments, of
        // which a full turn has 12.
        const float turned = player.waitForWindow("m_PicWheel").getRotation() / engine::toRadians(30);
        // The remainder keeps the sign of a wheel turned backwards, hence the added 12. Turned by
        // 390 degrees, 13 becomes 1 and label 2 is read; turned by -60 degrees, -2 becomes 10 and
        // label 11 is read.
        const long segment = (std::lround(turned) % 12 + 12) % 12;
        EXPECT_EQ(player.reads("m_LblSegment" + std::to_string(segment + 1)), player.reads(result));
        runFor(0.3);
        screenshot("mini-game-wheel");
        runFor(0.5);
    }
    collect(session().getTotalRate());
    spin(kNoWin);
}

TEST_F(SlotGameScenario, PairsAreFoundInTimeOrTheClockEndsTheGame)
{
    startAtMachine(1003);
    winGame("pairs");
    // Sorted by rate, so that cards of equal rate come one after the other. If cards 0 to 3 show
    // 3, 5, 5, 3, the second pass turns 0 and 3, then 1 and 2.
    std::multimap<int64_t, int32_t> unmatched;
    for (int32_t card = 0; card < 12; card += 2) {
        const int64_t first = turn(card);
        if (const int64_t second = turn(card + 1); second != first)
            unmatched.insert({{first, card}, {second, card + 1}});
    }
    runFor(1.2);
    for (const auto& [rate, card] : unmatched) {
        turn(card);
        if (session().getPercent() == 50)
            screenshot("mini-game-pairs");
    }
    player.waitToSee("You have found them all!");
    collect(21);

    runFor(1.5);
    winGame("pairs");
    // One card makes no pair, so the game that runs out of time pays nothing.
    turn(0);
    skipTime(30);
    player.waitToSee("Time is up!");
    collect(0);
}

TEST_F(SlotGameScenario, AGameWonOnTheWayOutWaitsAndOneThatBreaksIsStillPaid)
{
    startAtMachine(1001);
    slots().forceSpin("13131 BBB24 24242");
    // Holds back the answer to the spin until the player has pressed Back, so that the win arrives
    // on the way out.
    server().stall();
    player.tap("m_BtnSpinStart");
    player.pressBack();
    server().stall(false);
    player.waitForScene(SCENE_IDS::LOBBY);

    // No further spin is made: entering the theme again must lead straight into the mini game that
    // was won.
    enterTheme(1001);
    player.waitForScene(SCENE_IDS::MINI_GAME);
    runFor(1.5);
    player.tap("m_BtnStart");
    player.waitForNoDialog();

    // The new level must not open its dialog over the mini game; it is tapped away at the machine,
    // at the end of the test.
    server().feature<server::Levels>().raiseTo(server().player(), server().player().level() + 1);
    runFor(0.5);
    EXPECT_FALSE(player.seesDialog());

    // While a step is unanswered, when the session refuses to be left.
    const int64_t before = server().player().coins();
    // The chunk itself runs through, which is what the assertion checks. The error is raised
    // later, when the started action calls its function.
    ASSERT_TRUE(ScriptMgr::getInstance().getScriptEngine()->run(
        "session:requestMiniGameRespinSpin(); start(ActionCallback:new(function() error('broken') end))", "test"));
    player.waitForScene(SCENE_IDS::SLOT_GAME);
    EXPECT_TRUE(host().logged("broken"));
    EXPECT_GT(server().player().coins(), before);
    EXPECT_EQ(HandlerRole::getInstance().getCoinsForDisplay(), server().player().coins());
    player.tap("m_BtnContinue");  // The level that was reached meanwhile.
    player.waitForNoDialog();
    spin(kNoWin);
}
