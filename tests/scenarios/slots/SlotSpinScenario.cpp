/*
 * Plays spins on the client's slot machine against the test server and checks what the player
 * sees, hears and is paid. The tests enter a machine, queue the results the server must give, tap
 * through the spin while time is run forward, and then compare reels, labels, sounds and messages.
 * Results are used up in the order they were queued, so each must be queued before the tap or
 * automatic spin that asks for it. Times count from the previous step, which makes the order and
 * length of the waits part of what is tested.
 */
#include "game/effects/LineParticle.h"
#include "game/effects/MovieClipParticle.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/PanelRoller.h"
#include "game/modules/slot/in_game/RollSpecialIcon.h"
#include "game/utils/CoinsUtil.h"
#include "server/features/Levels.h"
#include "support/SlotScenario.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class SlotSpinScenario : public SlotScenario {
protected:
    // Lists the stop times from the first reel to the last. They stay readable after the reels
    // have stopped, so a test may look at them once the spin is over.
    static std::vector<float> stopTimes()
    {
        std::vector<float> times;
        for (const PanelRoller* reel : machine().getPanelRollers())
            times.push_back(reel->getStopTime());
        return times;
    }

    // Compares neighbouring reels only. When the first one stops is left open, so a test that
    // cares must check that itself.
    static void expectStopsEvery(float step)
    {
        const std::vector times = stopTimes();
        for (size_t reel = 1; reel < times.size(); ++reel)
            EXPECT_NEAR(times[reel] - times[reel - 1], step, 0.001);
    }

    // The drawer gets 0.6 seconds to open before anything in it is tapped.
    void chooseInDrawer(std::string_view id)
    {
        player.tap("m_BtnAutoSpins");
        runFor(0.6);
        screenshot("slots-drawer");
        player.tap(id);
    }

    // Formats the server's balance the way the top bar does and looks for that text. The server
    // knows of a win before the client shows it, so this is false while a win is still being
    // celebrated.
    bool topBarShowsTheBalance() { return player.sees(CoinsUtil::format9DigitsCoinsStr(server().player().coins())); }
    // Counts from the start of the test, refused requests included.
    size_t spinsRequested() { return server().received<MsgSlotSpinReq>().size(); }
};

TEST_F(SlotSpinScenario, AWinIsShownPaidAndRepeatedUntilTheNextSpin)
{
    startAtMachine(1001);
    EXPECT_EQ(player.reads("m_LblTotalBet"), "250");
    screenshot("slots-fruit-fiesta");
    // Taken before the first win, so that the later comparison shows the win's particles are gone
    // without assuming that an idle machine has none.
    const int sparksAtRest = LineParticle::m_TotalInst;

    // Each group is a row and each character in it a reel: the first reel here shows G, 8 and 3.
    slots().forceSpin("G2G4G 8W867 39T15");
    player.tap("m_BtnSpinStart");
    const auto request = waitForRequest<MsgSlotSpinReq>();
    // 25 lines at a bet of 10 make the 250 shown as the total bet.
    EXPECT_EQ(std::tuple(request.themeId, request.lines, request.bet), std::tuple(1001, 25, 10));
    runFor(2.4);
    screenshot("slots-rolling");
    // The first reel stops at 1.5 and each later one 0.3 after its neighbour, so the fifth stops
    // at 1.5 + 4 * 0.3 = 2.7.
    EXPECT_THAT(stopTimes(), Pointwise(FloatNear(0.001f), {1.5f, 1.8f, 2.1f, 2.4f, 2.7f}));
    waitForReels();
    EXPECT_EQ(shownRows(), "G2G4G 8W867 39T15");
    // The reels stand still, but the win has not been counted into the top bar yet.
    EXPECT_FALSE(topBarShowsTheBalance());

    runFor(0.7);
    screenshot("slots-win");
    runFor(3);
    screenshot("slots-win-frames");
    EXPECT_TRUE(topBarShowsTheBalance());
    EXPECT_EQ(HandlerRole::getInstance().getCashsForDisplay(), server().player().cash());
    EXPECT_EQ(player.reads("m_LblWin"), CoinsUtil::formatMoney(server().sent<MsgSlotSpinAck>().back().coinsWon));
    runFor(8);
    EXPECT_EQ(player.timesHeard("SFX_SCAN_LINE"), 2);

    spin(kNoWin);
    runFor(2.5);
    // The count is cumulative. Staying at 2 after a losing spin means that the new spin has ended
    // the repeated show of the old win.
    EXPECT_EQ(player.timesHeard("SFX_SCAN_LINE"), 2);
    EXPECT_EQ(LineParticle::m_TotalInst, sparksAtRest);
    EXPECT_EQ(player.reads("m_LblWin"), "GOOD LUCK");

    player.tap("m_BtnLine");
    EXPECT_EQ(player.reads("m_LblLine"), "1");
    player.tapText("9");
    // Nine lines at the unchanged bet of 10.
    EXPECT_EQ(player.reads("m_LblTotalBet"), "90");
    runFor(0.7);
    screenshot("slots-lines");
    player.tap("m_BtnMaxLine");
    // The button starts a spin by itself, without a tap on m_BtnSpinStart.
    waitFor("the spin", [] { return machine().isRolling(); }, 1);
    EXPECT_EQ(player.reads("m_LblTotalBet"), "2,500");
}

TEST_F(SlotSpinScenario, TheReelsCanBeHurried)
{
    startAtMachine(1001);
    // Takes the expected gap between stops and the taps that should bring it about. The result is
    // queued first because those taps send the request.
    const auto hurried = [this](float step, const std::function<void()>& hurry) {
        slots().forceSpin(kNoWin);
        hurry();
        waitForReels();
        expectStopsEvery(step);
        EXPECT_EQ(shownRows(), kNoWin);
    };
    hurried(0.05f, [this] {
        // Holding the server's answers back puts the stop tap before the result. They must be
        // released again, or the reels would have nothing to stop at.
        server().stall();
        player.tap("m_BtnSpinStart");
        player.tap("m_BtnSpinStop");
        server().stall(false);
    });
    hurried(0.02f, [this] {
        player.tap("m_BtnSpinStart");
        // Here the result is already known when stop is tapped, which gives an even shorter gap
        // than stopping in advance.
        letMessagesArrive();
        player.tap("m_BtnSpinStop");
    });
    hurried(0.15f, [this] {
        chooseInDrawer("m_TogBtnQuickSpin");
        player.tap("m_BtnSpinStart");
    });
    // Still the times of the quick spin, whose first stop also comes well before the usual 1.5.
    EXPECT_LT(stopTimes().front(), 0.5f);
}

TEST_F(SlotSpinScenario, AutoSpinGoesOnUntilTheCoinsRunOut)
{
    // 800 coins pay for three spins of 250 and leave 50, so the fourth request is the one refused.
    setRules(R"({"accounts": {"veteran": {"coins": 800}}})");
    startAtMachine(1001);
    for (int spin = 0; spin < 3; ++spin)
        slots().forceSpin(kNoWin);
    chooseInDrawer("m_BtnLimitlessSpin");
    runFor(1);
    screenshot("slots-auto-spin");
    waitFor("the end of auto spin", [] { return !machine().isAutoSpining(); }, 20);

    EXPECT_EQ(spinsRequested(), 4u);
    EXPECT_EQ(server().sent<MsgSlotSpinAck>().back().result, 4);
    EXPECT_FALSE(player.seesWindow("m_PanelAutoSpin"));
    // Time for a further request or a second dialog to show up, if the refusal did not end auto
    // spin for good.
    runFor(2);
    EXPECT_EQ(spinsRequested(), 4u);
    EXPECT_EQ(player.windows<DialogExchangeCurrency>().size(), 1u);
}

TEST_F(SlotSpinScenario, AutoSpinWaitsForALevelUpBoxAndEndsWithTheStopButton)
{
    startAtMachine(1001);
    for (int spin = 0; spin < 2; ++spin)
        slots().forceSpin(kNoWin);
    chooseInDrawer("m_BtnLimitlessSpin");
    // Raised while the first spin is under way, so that the level-up box stands between it and the
    // next one.
    server().feature<server::Levels>().raiseTo(server().player(), server().player().level() + 1);
    runFor(6);
    EXPECT_EQ(spinsRequested(), 1u);

    player.tap("m_BtnContinue");
    player.waitForNoDialog();
    // Closing the box is enough to set off the second spin.
    EXPECT_TRUE(machine().isRolling());
    player.tap("m_BtnSpinStop");
    runFor(4);
    EXPECT_EQ(spinsRequested(), 2u);
    EXPECT_TRUE(player.waitForWindow("m_BtnSpinStart").isEnable());
}

// Runs hundreds of wins into each other to see that no amount is lost or counted twice on its way
// to the top bar. The strips have no S, since free spins would end in a summary that needs a tap.
TEST_F(SlotSpinScenario, TheTopBarKeepsUpWithALongRunOfAutoSpins)
{
    constexpr size_t kSpins = 500;
    constexpr double kLongFrame = 0.2;
    // Short strips, rich in coins and gems, with nothing that would wait for the player.
    setRules(R"({"levels": {"firstLevel": 1000000}, "slots": {"machines": {"fruit": {
        "reels": ["1G26345T", "1W2G374T", "G1283T45", "12345G69", "1234G567"]}}}})");
    startAtMachine(1001);
    chooseInDrawer("m_TogBtnQuickSpin");
    runFor(0.6);
    chooseInDrawer("m_BtnLimitlessSpin");
    for (size_t frames = 0; spinsRequested() < kSpins; ++frames) {
        // Gives up after 50,000 frames, so a stalled auto spin fails the test instead of looping
        // for ever.
        ASSERT_LT(frames, kSpins * 100);
        host().frame(kLongFrame);
    }
    machine().stopAutoSpin();
    waitForReels();
    // Another 20 seconds for amounts still on their way to the top bar.
    for (int frames = 0; frames < 100; ++frames)
        host().frame(kLongFrame);
    EXPECT_TRUE(topBarShowsTheBalance());
    EXPECT_EQ(HandlerRole::getInstance().getCashsForDisplay(), server().player().cash());
}

TEST_F(SlotSpinScenario, FreeSpinsPlayByThemselvesAndAreSummedUp)
{
    startAtMachine(1001);
    chooseInDrawer("m_TogBtnQuickSpin");
    // An S on the first, third and fifth reel brings five free spins.
    spin("S3131 24S42 1313S");
    // One result for each free spin, queued while the title is still to come. Only the second and
    // fifth win, and together they make up the 350 of the summary.
    for (const std::string_view rows : {kNoWin, {"13131 88842 13131"}, kNoWin, kNoWin, {"13131 55542 13131"}})
        slots().forceSpin(rows);
    runFor(0.8);
    screenshot("slots-scatters");
    EXPECT_FALSE(player.seesWindow("m_PanelFreeSpin"));
    runFor(2.3);
    screenshot("slots-free-spins-title");
    EXPECT_EQ(player.reads("m_LblNumFreeSpin"), "5");

    waitFor("the first free spin", [] { return machine().isRolling(); });
    runFor(0.3);
    screenshot("slots-free-spin");
    EXPECT_FALSE(player.waitForWindow("m_BtnSpinStart").isEnable());
    EXPECT_FALSE(player.seesWindow("m_BtnSpinStop"));

    player.waitToSee("Free Spins Completed", 25);
    runFor(0.6);
    screenshot("slots-free-spins-award");
    EXPECT_EQ(player.reads("m_LbFreeTime"), "5");
    EXPECT_EQ(player.reads("m_LbFreeSpinBonus"), "350");
    player.tap("m_BtnBackToGame");
    runFor(3);
    // The paid spin and its five free ones.
    EXPECT_EQ(spinsRequested(), 6u);
    EXPECT_TRUE(topBarShowsTheBalance());
    EXPECT_TRUE(player.waitForWindow("m_BtnSpinStart").isEnable());
}

TEST_F(SlotSpinScenario, AResultThatIsCutShortStillReachesTheTopBar)
{
    startAtMachine(1002);
    spin("13841 88932 18W9T");
    // Opening the line choice breaks off the celebration, and the amount must then appear at once.
    player.tap("m_BtnLine");
    runFor(0.2);
    EXPECT_TRUE(topBarShowsTheBalance());

    // The summary of free spins can be closed while the last of them is still celebrated.
    const auto playOneFreeSpin = [this](std::string_view rows) {
        // The paid spin loses but is granted one free spin, which takes the rows queued on the
        // next line.
        spin(kNoWin, [](server::SpinOutcome& outcome) { outcome.freeSpins = 1; });
        slots().forceSpin(rows);
        player.waitForWindow("m_BtnBackToGame", 15);
        runFor(0.6);
    };
    playOneFreeSpin("13131 TTTTT 13131");
    player.tap("m_BtnBackToGame");
    player.waitForNoDialog();
    EXPECT_TRUE(topBarShowsTheBalance());

    playOneFreeSpin(kNoWin);
    EXPECT_TRUE(player.sees("Do come back and try again!"));
    screenshot("slots-free-spins-no-award");
}

TEST_F(SlotSpinScenario, LargerWinsAreCelebratedInMoreStages)
{
    startAtMachine(1001);
    chooseInDrawer("m_TogBtnQuickSpin");
    // Overrides what the rows would pay: 10 total bets, for example, become 2,500 coins on one
    // line of five. The rows only decide what is seen.
    const auto celebrate = [&](const std::string& name, int64_t totalBets, double seconds, std::string_view rows) {
        spin(rows, [=](server::SpinOutcome& outcome) {
            outcome.coins = totalBets * 250;
            outcome.lines = {{.line = 0, .length = 5, .coins = outcome.coins}};
        });
        runFor(seconds - 5);
        screenshot("slots-" + name + "-early");
        runFor(2);
        screenshot("slots-" + name);
        EXPECT_FALSE(player.waitForWindow("m_BtnSpinStart").isEnable()) << name;
        runFor(2.9);
        // The waits so far add up to 0.1 less than `seconds`, and the next one ends 0.1 after it.
        // The idle music must start within that window, neither sooner nor later.
        const int idleMusic = player.timesHeard("BGM_INGAME_IDDLE");
        runFor(0.2);
        EXPECT_EQ(player.timesHeard("BGM_INGAME_IDDLE"), idleMusic + 1) << name;
        EXPECT_TRUE(topBarShowsTheBalance()) << name;
        return std::array{player.timesHeard("SFX_BIG_WIN"), player.timesHeard("SFX_SUPER_BIG_WIN"),
                          player.timesHeard("SFX_MEGA_WIN")};
    };
    // The counts carry over from call to call, so these three must stay in order. A super win adds
    // a big and a super sound, a mega win one of each.
    EXPECT_THAT(celebrate("big-win", 10, 7.5, "13131 88888 13131"), ElementsAre(1, 0, 0));
    EXPECT_THAT(celebrate("super-win", 20, 8.5, "13131 99999 13131"), ElementsAre(2, 1, 0));
    EXPECT_THAT(celebrate("mega-win", 30, 12.5, "13131 TTTTT 13131"), ElementsAre(3, 2, 1));
    celebrate("jackpot", 100, 7.5, "13131 WWJWW 13131");
}

TEST_F(SlotSpinScenario, AWildSpreadsOverItsReelUnderALightningBet)
{
    startAtMachine(1002);
    runFor(0.3);
    screenshot("slots-desert-gold");
    const int clipsWithLightning = MovieClipParticle::m_TotalInst;
    // The first count includes one lightning clip, so a bet without lightning has one clip fewer.
    // The fourth tap comes back to a lightning bet, which the spin below needs.
    for (const int lightning : {1, 0, 0, 1}) {
        player.tap("m_BtnBet");
        EXPECT_EQ(MovieClipParticle::m_TotalInst, clipsWithLightning - 1 + lightning) << player.reads("m_LblBet");
    }

    spin("13841 24932 18W9T");
    EXPECT_EQ(shownRows(), "13841 24932 18W9T");
    runFor(1.1);
    screenshot("slots-special-wild");
    // One icon for each row of the wild's reel.
    EXPECT_EQ(player.windows<RollSpecialIcon>().size(), 3u);
    runFor(0.6);
    screenshot("slots-special-wild-flipped");
    runFor(1);
    // The wild of the bottom row has replaced the 8 and the 9 above it.
    EXPECT_EQ(shownRows(), "13W41 24W32 18W9T");
    EXPECT_TRUE(player.windows<RollSpecialIcon>().empty());
}

}  // namespace
