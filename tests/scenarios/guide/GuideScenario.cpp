/*
 * Leads a newcomer through the guide: the offer in the lobby, a practice round that runs without
 * the server's game messages, and the later lessons on tasks and boosts. Each step shows a hint
 * and waits for a certain touch or for a timer, so the helpers first wait for the hint's text and
 * then act. What the server received, both the ended parts and the logged steps, shows which way
 * the guide went. Other scenarios cover a second run, a restart in the middle, a repeated offer
 * and the mask that blocks touches outside its hole.
 */
#include "game/custom_controls/PanelNewbie.h"
#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/in_game/ButtonLottery.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/lobby/SceneSwitchAct.h"
#include "game/modules/newbie/DialogNewbieProp.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/newbie/MaskMgr.h"
#include "game/modules/prop/DialogProp.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "protocol/AllMessages.h"
#include "server/features/Guide.h"
#include "support/BingoScenario.h"
#include "support/Pixels.h"

using namespace testing;

namespace {

using enum MsgNewbiesHelpOver::Step;

class GuideScenario : public BingoScenario {
protected:
    // The account is made a newcomer here, before any scenario launches the game.
    GuideScenario() { playAsNewcomer(); }

    static HandlerNewbie& guide() { return HandlerNewbie::getInstance(); }

    void startWithGuide()
    {
        launch();
        // The offer is switched on between the launch and the lobby, so it is in place when the
        // player arrives there.
        server().feature<server::Guide>().setOffered(true);
        player.waitForScene(SCENE_IDS::LOBBY, 60);
    }

    void answerOffer(std::string_view button)
    {
        player.waitToSee("Welcome to Lottaroo!");
        player.tap(button);
        player.waitForNoDialog();
    }

    // The caller is taken at the test's own line and handed on to the wait, which would otherwise
    // see this helper as its caller. The short run lets the hint settle before the picture is
    // taken.
    void read(std::string_view hint, const std::string& picture, Caller caller = Caller::current())
    {
        player.waitToSee(hint, 20, caller);
        runFor(0.4);
        screenshot("guide-" + picture);
    }

    // Names the picture after the number on the cell of the first card, so the daub of the 39
    // would give guide-daub-39. The hint must be up before the tap, because the mask lets through
    // only what the current step asks for.
    void readAndDaub(std::string_view hint, int32_t row, int32_t column, Caller caller = Caller::current())
    {
        read(hint, "daub-" + std::to_string(numberAt(0, row, column)), caller);
        player.tap(cell(0, row, column));
    }

    // Starts with the offer accepted and the lobby on screen, and ends in the game scene before
    // the first ball's hint has been read.
    void reachTheTable()
    {
        read("Tap Lucky Carnival", "room");
        player.tap("m_PanelRoomInfoList/m_BtnMask");
        player.waitToSee("This one is on me");
        // The hint can show while the room is still unfolding, so the card is tapped only when the
        // scene switch has finished.
        waitFor("the room to unfold", [] { return !SceneSwitchAct::getInstance().isSwitchActionRunning(); });
        screenshot("guide-buy");
        player.tap("m_PanelBuyCard/m_PanelCard0/m_BtnMask");
        runFor(2);
        screenshot("guide-count-down");
        player.waitForScene(SCENE_IDS::GAME);
    }

    // Lists the guide parts reported as ended in this run, in order of arrival. The list grows
    // over the run, so a later check must expect the earlier parts too.
    std::vector<MsgNewbiesHelpOver::Step> partsEnded()
    {
        letMessagesArrive();
        std::vector<MsgNewbiesHelpOver::Step> parts;
        for (const auto& message : server().received<MsgNewbiesHelpOver>())
            parts.push_back(message.step);
        return parts;
    }

    std::vector<uint32_t> stepsLogged()
    {
        letMessagesArrive();
        std::vector<uint32_t> steps;
        // The log carries other events as well, and only the guide's own steps count here.
        for (const MsgLog& record : server().received<MsgLog>()) {
            if (record.eventType == MsgLog::EVENT_TYPE::NewbieGuide)
                steps.push_back(record.step);
        }
        return steps;
    }
};

TEST_F(GuideScenario, ANewcomerPlaysThePracticeRoundWithoutTheServerAndThenARealOne)
{
    startWithGuide();
    const int32_t cash = server().player().cash();
    player.waitToSee("Welcome to Lottaroo!", 2.5);
    runFor(0.5);
    screenshot("guide-offer");
    answerOffer("m_BtnContinue");
    reachTheTable();

    read("Each new ball", "ball");
    player.tap(cell(0, 1, 1));
    player.pressBack();
    runFor(0.5);
    EXPECT_TRUE(player.sees("Each new ball")) << "a touch outside the hole does nothing";
    EXPECT_FALSE(player.seesDialog());
    player.tap("m_BtnNext");
    read("That is called daubing", "daub-19");
    player.tap("m_BtnNext");  // Daubs for the player.
    readAndDaub("28 is on your card", 3, 1);
    readAndDaub("Daub the 5", 3, 0);
    read("Your boost is ready", "boost");
    player.tap("m_PanelPropInfo/m_BtnUse");
    read("Coin Drop", "coin-drop");
    player.tap(cell(0, 0, 2));
    read("Other players", "bingos-left");
    EXPECT_EQ(player.reads("m_LblLeftBingo"), "12");
    player.tap("m_BtnNext");
    readAndDaub("what luck", 0, 2);
    read("not on your card", "miss");
    player.tap("m_BtnNewbieMask");  // Cuts the step's wait short, and must not lead on twice.
    read("Daub the 39", "daub-39");
    // Idles long enough for the wait that was cut short to fire a second time. The 39 must still
    // be the number the guide is waiting for afterwards.
    runFor(4);
    player.tap(cell(0, 3, 2));
    readAndDaub("four in a row", 3, 3);
    read("These patterns win", "patterns");
    player.tap("m_BtnNext");
    read("Free Daub", "free-daub");
    player.tap("m_PanelPropInfo/m_BtnUse");
    read("tap BINGO", "bingo");
    // The number stood at 12 earlier; it has gone down during practice without any real opponents'
    // messages.
    EXPECT_EQ(player.reads("m_LblLeftBingo"), "6");
    claim(0);
    runFor(1.5);
    screenshot("guide-won");

    player.waitForWindow("m_PicArrow", 20);
    screenshot("guide-stars");
    read("That was practice", "summary");
    player.tap("m_PanelRdSummary/m_BtnContinue");
    read("lucky pick", "pick");
    player.tap("m_PanelPickAward/m_PanelCard3/m_BtnFlip");
    runFor(1);
    screenshot("guide-prize");
    EXPECT_EQ(HandlerCollection::getInstance().getCollectionItemCountById(1001), 1);

    player.waitForScene(SCENE_IDS::LOBBY);
    EXPECT_THAT(partsEnded(), ElementsAre(MainOver));
    // The prize picked in practice was there a moment ago, but it is only for show and must be
    // gone in the lobby.
    EXPECT_EQ(HandlerCollection::getInstance().getCollectionItemCountById(1001), 0);
    EXPECT_EQ(HandlerRole::getInstance().getCash(), cash);
    // Checks milestones rather than the whole list, so other steps may be logged in between.
    EXPECT_THAT(stepsLogged(), IsSupersetOf({0, 1, 4, 16, 33, 64, 999}));
    // None of the messages that enter a room, buy cards, play or collect may have reached the
    // server, as the practice round is played by the client alone.
    EXPECT_THAT(server().receivedIds(),
                Not(Contains(AnyOf(MsgEnterRoom::kId, MsgLeaveRoom::kId, MsgBuyCard::kId, MsgEnterGameReq::kId,
                                   MsgStakeBetReq::kId, MsgMarkNumber::kId, MsgBingo::kId, MsgPropTriggerReq::kId,
                                   MsgCardRewardReq::kId))));
    runFor(1.5);
    screenshot("guide-free-star");
    player.tap("m_BtnClose");
    player.waitForNoDialog();
    player.waitToSee("Tap Tasks");

    enterRoom(kClassicRoom);
    screenshot("guide-first-real-room");
    buyCards(4);
    startRound();
    // The real round must not bring back the guide's mask or its boost hint.
    EXPECT_FALSE(player.seesWindow("m_BtnNewbieMask") || player.seesWindow("m_PicHintProp"));
    winWithCorners(0);
    screenshot("guide-first-real-round");
    endRound();
    collectRewards();
    screenshot("guide-first-real-rewards");
    EXPECT_EQ(HandlerGame::getInstance().getBingoCount(), 1);
    // The limit is nine tenths of the starting gems: from 200 more than 180 must be left, with
    // cards and winnings both counted.
    EXPECT_GT(server().player().cash(), cash * 9 / 10) << "a round must leave a newcomer gems for many more";
}

TEST_F(GuideScenario, WhatWasSkippedOrDoneIsNotOfferedAgain)
{
    // Plays a complete earlier run first. The guide is then started again, and only what the
    // server remembers decides what is still offered.
    inEarlierRun([&] {
        startWithGuide();
        answerOffer("m_BtnSkip");
        read("Tap Tasks", "tasks");
        player.tap("m_BtnEarnCoin");
        read("Your First Task", "first-task");
        EXPECT_FALSE(player.sees("Tap Tasks"));
        player.tap("m_BtnMore");
        player.waitToSee("Earn Coins");
        runFor(1);
        player.tap("m_BtnClose");
        player.waitForNoDialog();
        EXPECT_THAT(partsEnded(), ElementsAre(Skipped, TaskOver));
        // Skipping logs 2 after the offer's 0, where accepting it logs 1.
        EXPECT_THAT(stepsLogged(), ElementsAre(0, 2));

        enterRoom(kClassicRoom);
        // With the guide skipped, entering a room is real and does ask the server.
        EXPECT_THAT(server().received<MsgEnterRoom>(), SizeIs(1));
    });

    startWithGuide();
    const MsgNewbiesHelp due = server().sent<MsgNewbiesHelp>().at(0);
    // The main guide and the tasks are done, so only the lucky 7 lesson is still due.
    EXPECT_EQ(std::tuple(due.mainGuide, due.lucky7Guide, due.taskGuide), std::tuple(0, 1, 0));
    player.tap("m_TabBtn4");
    player.tap("m_BtnBoost");
    runFor(1.5);
    read("Tap UPGRADE", "lucky-7");
    player.tap("m_BtnUnlock");
    EXPECT_THAT(partsEnded(), ElementsAre(Lucky7Over));
    EXPECT_FALSE(player.sees("Tap UPGRADE"));
    EXPECT_TRUE(guide().isNewbieHelpOver());
}

TEST_F(GuideScenario, ALaterOfferIsShownTooAndItsMaskHasAHole)
{
    startWithGuide();
    answerOffer("m_BtnClose");
    MsgNewbiesHelp again;
    again.mainGuide = 1;
    push(again);
    // The mask must block the lobby's buttons as soon as the offer comes, even before its text is
    // waited for.
    EXPECT_FALSE(screen::isReachable(player.waitForWindow("m_BtnSetting")));
    player.waitToSee("Welcome to Lottaroo!");
    runFor(1);
    player.tap("m_BtnContinue");
    player.waitForNoDialog();

    // The coin icon of the top bar lies outside the hole, the room's gold rim inside.
    const auto brightness = [this](int x, int y) {
        // Draws a fresh frame first, so that a change to the mask shows in the pixels.
        host().draw();
        // The pixel rows count from the bottom of the 720 high picture, so y = 45 from the top is
        // row 675.
        const auto color = pixelAt(x, 720 - y);
        return color.r + color.g + color.b;
    };
    const auto outside = brightness(390, 45);
    const auto inside = brightness(474, 300);
    guide().hideMaskHint();
    // Both points were measured with the mask up. Without it the outside one must be more than
    // twice as bright, while the one in the hole stays exactly the same.
    EXPECT_LT(2 * outside, brightness(390, 45));
    EXPECT_EQ(inside, brightness(474, 300));
}

TEST_F(GuideScenario, ARestartInTheRoundDropsTheWaitingStepAndOffersTheGuideAnew)
{
    startWithGuide();
    answerOffer("m_BtnContinue");
    reachTheTable();
    // The restart only tests something if a step is waiting on its timer at this moment.
    ASSERT_TRUE(guide().isWaitTimerAction());
    host().send(MsgResetGame::of(3));
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitToSee("Welcome to Lottaroo!", 30);
    // Gives the old step's timer the chance to fire. The log must then end with the new offer's 0,
    // with no further step of the abandoned round after it.
    runFor(3);
    EXPECT_THAT(stepsLogged(), ElementsAre(0, 1, 4, 5, 6, 7, 0));
    EXPECT_THAT(partsEnded(), IsEmpty());

    answerOffer("m_BtnContinue");
    reachTheTable();
    player.waitToSee("Each new ball");

    HandlerGame& game = HandlerGame::getInstance();
    // Calls the handler directly, since the mask would stop such touches before they reached the
    // game.
    game.requestMarkNumber(0, 0, 0);
    game.requestBingo(0);
    EXPECT_TRUE(player.sees("Each new ball")) << "neither an uncalled number nor an early claim leads on";
    EXPECT_TRUE(game.isGameStart());
}

TEST_F(GuideScenario, AModalStepLiesOverADialogAndLeavesItOpen)
{
    startInLobby();
    DialogNewbieProp::getInstance().show();
    runFor(1);
    const IWindow& button = player.waitForWindow("m_BtnGetProp");
    // The step is built by hand, so the mask can be tried on a dialog without playing the guide up
    // to it.
    const _ST_NEWBIE step{.MaskType = _ST_NEWBIE::MASK_TYPE::CIRCLE,
                          .ShowMask = true,
                          .Radius = 150,
                          .Modal = true,
                          .hintType = _ST_NEWBIE::HINT_TYPE::ARROW_AND_BUBBLE,
                          .hintOrien = _ST_NEWBIE::ORIENTATION::RIGHT};
    MaskMgr& masks = MaskMgr::getInstance();
    masks.showMask(button.getScreenPositionCenter(), button.getSize(), step);
    masks.showTextHint(button.getScreenPositionCenter() + Point{150, 0}, step);
    masks.getPanelNewbie(step.hintOrien)->setText("Tap here for your first boosts.");
    screenshot("guide-boost-lesson");
    // The hole lies over this button, so touches reach it, while the same dialog's close button
    // stays blocked.
    EXPECT_TRUE(screen::isReachable(button));
    EXPECT_FALSE(screen::isReachable(player.waitForWindow("m_BtnClose")));

    player.tap("m_BtnNext");
    waitFor("the boost shop", [] { return DialogProp::getInstance().isShow(); });
    EXPECT_FALSE(player.sees("Tap here"));
}

}  // namespace
