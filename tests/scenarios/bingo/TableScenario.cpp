/*
 * Plays at the table itself and checks daubing, claiming, card layout, called balls, boosts and
 * what carries over between rounds. Most tests sit down with some cards, let the helpers draw and
 * daub, and then compare windows, sounds and the messages that reached the server. Much of the
 * checking depends on time: the runFor() lengths are chosen to land inside or just after a
 * particular animation, so a change to an effect's duration can move a check out of its window.
 * Cells are addressed by card, row and column, counted from zero.
 */
#include "game/app/Lottaroo.h"
#include "game/custom_controls/PanelPagePoints.h"
#include "game/effects/MarkParticle.h"
#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/in_game/PanelGame.h"
#include "game/modules/in_game/PictureAwardBall.h"
#include "game/modules/in_game/PictureShine.h"
#include "game/modules/room/HandlerRoom.h"
#include "protocol/PropMessages.h"
#include "protocol/RoomMessages.h"
#include "support/BingoScenario.h"
#include "ui/UiSystem.h"
#include "ui/resources/ColorStyle.h"
#include "ui/resources/PieceInfo.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// Names the image that a picture shows at the moment. The cast is to a reference, so a window that
// is not a Picture throws and fails the test instead of yielding a null pointer.
const std::string& pieceOf(const IWindow& picture)
{
    return dynamic_cast<const Picture&>(picture).getPieceInfo()->getId();
}

class TableScenario : public BingoScenario {
protected:
    void waitUntilFinished(int32_t index)
    {
        // FINISHED is reached only after the verdict has played out, so waiting for it also waits
        // for the result animation. Moves of the cards that follow it may still be running.
        waitFor("the verdict to end", [&] { return card(index).checkState(PanelBingo::STATE::FINISHED); });
    }

    /// From left to right.
    std::vector<int32_t> ballsInSight()
    {
        auto balls = player.windows<PictureAwardBall>();
        // Sorted by position because the order in which windows are found need not be the order on
        // the screen. The newest ball stands on the left, so the result reads from the latest draw
        // backwards.
        std::ranges::sort(balls, {}, [](const IWindow* ball) { return ball->getPosition().x; });
        std::vector<int32_t> numbers;
        for (const PictureAwardBall* ball : balls)
            numbers.push_back(ball->getNumber());
        return numbers;
    }

    /// The numbers of the board that are in sight, or of those only the called ones.
    std::vector<int32_t> onBoard(bool calledOnly)
    {
        std::vector<int32_t> numbers;
        for (const IWindow* window : screen::find("m_PanelReportNum/m_LblTemplate")) {
            const auto& label = dynamic_cast<const Label&>(*window);
            // The board tells called numbers apart by their text style alone, so that style is
            // what decides here.
            if (!calledOnly || label.getColorStyle()->getId() == "cs_gold")
                numbers.push_back(std::stoi(label.getText()));
        }
        return numbers;
    }
};

TEST_F(TableScenario, OnlyCalledNumbersAreDaubed)
{
    sitDown(kClassicRoom, 1);
    EXPECT_EQ(card(0).getScreenPositionCenter().x, 640);
    EXPECT_FALSE(player.seesWindow("m_PanelPages"));

    // An uncalled number takes a mark on the client only: the first tap shows it with the error
    // sound, the second removes it, and no request reaches the server for either.
    ButtonLottery& uncalled = cell(0, 1, 1);
    player.tap(uncalled);
    runFor(0.8);
    EXPECT_EQ(player.timesHeard("SFX_MAKR_ERROR"), 1);
    EXPECT_TRUE(uncalled.isChecked());
    EXPECT_EQ(uncalled.getPicSatate()->getAlpha(), 1);
    player.tap(uncalled);
    runFor(0.7);
    EXPECT_FALSE(uncalled.isChecked());
    EXPECT_EQ(uncalled.getPicSatate()->getAlpha(), 0);
    EXPECT_THAT(server().received<MsgMarkNumber>(), IsEmpty());

    daub(0, 3, 1);
    EXPECT_GT(cell(0, 3, 1).getPicSatate()->getAlpha(), 0) << "the daub shows in the frame after the tap";
    EXPECT_THAT(waitForRequest<MsgMarkNumber>(),
                AllOf(Field(&MsgMarkNumber::row, 3), Field(&MsgMarkNumber::column, 1)));
    player.waitToSee(" XP");
    runFor(0.15);
    screenshot("table-daub");
    EXPECT_EQ(player.timesHeard(std::to_string(numberAt(0, 3, 1))), 1);

    // Neither a daubed cell nor the free centre answers a tap.
    player.tap(cell(0, 3, 1));
    // The free centre is aimed at by its point, with x from the middle of the card and y from row
    // 2, which is the middle one of five.
    host().tap(card(0).getScreenPositionCenter().x, cell(0, 2, 0).getScreenPositionCenter().y);
    runFor(1);
    EXPECT_THAT(server().received<MsgMarkNumber>(), SizeIs(1));
    // The count still stands at the one error from the start, so the two taps above were ignored
    // and not treated as mistakes.
    EXPECT_EQ(player.timesHeard("SFX_MAKR_ERROR"), 1);
    EXPECT_FALSE(player.sees(" XP"));
    // The particle class counts its live instances. Zero means that the daub's effects were
    // destroyed once they had played.
    EXPECT_EQ(MarkParticle::m_nTotalInst, 0);
}

TEST_F(TableScenario, TheCardsDrawnFromWhatTheyKeptLookAsDrawnAfreshThroughTheirDaubs)
{
    sitDown(kClassicRoom, 2);
    // Compares the frame built from kept drawings with one drawn from scratch. The trace names the
    // moment, since the failing line would be the same for all of them.
    const auto expectAsDrawnAfresh = [this](const char* moment) {
        SCOPED_TRACE(moment);
        EXPECT_TRUE(host().drawsAsAfresh());
    };
    runFor(1);
    expectAsDrawnAfresh("before the first daub");
    player.tap(cell(0, 1, 1));
    runFor(0.3);
    expectAsDrawnAfresh("a number that was not called, daubed");
    player.tap(cell(0, 1, 1));
    runFor(0.8);
    expectAsDrawnAfresh("and undaubed");
    daub(0, 3, 1);
    // Short enough to catch the effect in motion, when a kept drawing is most easily out of date.
    runFor(0.1);
    expectAsDrawnAfresh("while the daub plays");
    daub(1, 3, 1);
    runFor(2);
    expectAsDrawnAfresh("once both have played");
}

TEST_F(TableScenario, AWinTakesItsPlaceAndMakesWayForTheOtherCard)
{
    sitDown(kClassicRoom, 2);
    // The bot takes first place, so the card that wins below must get second: the rank picture,
    // the place sound and the list all depend on it.
    room().forceBotBingo();
    // These two cells are not corners and complete nothing. They keep the second card in play with
    // daubs of its own.
    daub(1, 1, 2);
    daub(1, 3, 3);
    runFor(1);
    screenshot("table-two-cards");

    winWithCorners(0);
    EXPECT_EQ(waitForRequest<MsgBingo>().card, 0);
    waitFor("the verdict", [&] { return card(0).isPlayingResult(); });
    int32_t shines = 0;
    // The switch button has other children too, so the cast picks out the shines. Exactly two must
    // be there, at half size, before they flare.
    for (const IWindow* shine : card(0).findChildById("m_BtnSwitch")->getChildren()) {
        if (!dynamic_cast<const PictureShine*>(shine))
            continue;
        ++shines;
        EXPECT_TRUE(shine->isVisible()) << "the shines stand behind the switch button before they flare";
        EXPECT_EQ(shine->getScale(), (Point{0.5f, 0.5f}));
    }
    EXPECT_EQ(shines, 2);
    runFor(1.1);
    screenshot("table-bingo");
    // After 1.1 seconds the rank is still hidden. It is checked again 2.2 seconds later, when it
    // must have appeared.
    EXPECT_FALSE(card(0).findChildById("m_PicRank")->isVisible());
    runFor(2.2);
    screenshot("table-rank");
    EXPECT_EQ(pieceOf(*card(0).findChildById("m_PicRank")), "formal_icon_rank_02");
    EXPECT_EQ(player.timesHeard("SFX_BINGO"), 1);
    EXPECT_EQ(player.timesHeard("SFX_PLACE1"), 0);
    EXPECT_EQ(player.timesHeard("SFX_PLACE2"), 1);
    EXPECT_THAT(player.texts("m_PanelRankList/m_LblRank"), ElementsAre("1", "2"));
    EXPECT_FALSE(player.seesWindow("m_PanelIcon1"));
    EXPECT_TRUE(player.seesWindow("m_PanelIcon2"));
    // Two bingos are gone, the bot's and this one, and eight are left.
    EXPECT_EQ(player.reads("m_LblLeftBingo"), "8");

    player.waitForWindow("m_BtnSwitchMask");
    screenshot("table-shrunk-card");
    // The finished card shrinks to 0.27 of its size, and the card still in play moves to the
    // middle at x 640, where a single card would stand.
    EXPECT_FLOAT_EQ(card(0).getScale().x, 0.27f);
    EXPECT_EQ(card(1).getScreenPositionCenter().x, 640);

    // Tapping the shrunk card brings both back to full size and to their own places. Tapping the
    // won card then shrinks it again.
    player.tap("m_BtnSwitchMask");
    runFor(0.5);
    EXPECT_EQ(card(0).getScale().x, 1);
    EXPECT_EQ(card(1).getPosition(), card(1).getOriginPos());
    player.tap(card(0));
    player.waitForWindow("m_BtnSwitchMask");
}

TEST_F(TableScenario, AFalseClaimIsQuestionedOnceAndSendsItsCardToTheEnd)
{
    sitDown(kClassicRoom, 3);
    claim(0);
    player.waitToSee("It's a failed bingo , proceed?");
    // The claim is held back until the question is answered, so nothing has been sent yet.
    EXPECT_THAT(server().received<MsgBingo>(), IsEmpty());
    player.tap("m_BtnYes");
    waitFor("the refusal", [this] { return card(0).isPlayingResult(); });
    EXPECT_EQ(player.timesHeard("SFX_BADBINGO"), 1);
    // The refusal is still playing after 1.3 seconds and has ended after 1.9, so these two waits
    // enclose its end.
    runFor(1.3);
    screenshot("table-bad-bingo");
    EXPECT_TRUE(card(0).isPlayingResult());
    runFor(0.6);
    EXPECT_TRUE(card(0).checkState(PanelBingo::STATE::FINISHED));
    // A lambda, so that the positions are read anew for each comparison. The order 1, 2, 0 is the
    // expected one from left to right: card 0 has gone to the end and the others have moved up one
    // place.
    const auto places = [this] {
        return std::vector{card(1).getPosition(), card(2).getPosition(), card(0).getPosition()};
    };
    // Original positions belong to the places and do not follow the cards, so one matcher serves
    // both comparisons.
    const auto inOrder = ElementsAre(card(0).getOriginPos(), card(1).getOriginPos(), card(2).getOriginPos());
    EXPECT_THAT(places(), inOrder);

    // The only card still in play is in view, so this one stays.
    claim(1);
    waitUntilFinished(1);
    runFor(0.3);
    // The second false claim went out without anyone tapping Yes, so the question was not asked
    // again.
    EXPECT_THAT(server().received<MsgBingo>(), SizeIs(2));
    EXPECT_THAT(places(), inOrder);
}

TEST_F(TableScenario, FourCardsArePagedBesideTheBallsAndTheBoard)
{
    sitDown(kClassicRoom, 4);
    for (const uint8_t number : std::to_array<uint8_t>({7, 22, 38, 51, 75, 14, 63}))
        draw({number});
    runFor(0.7);
    // Seven balls were drawn and six fit. The newest, 63, is on the left, and the first one, 7,
    // has dropped out.
    EXPECT_THAT(ballsInSight(), ElementsAre(63, 14, 75, 51, 38, 22));
    screenshot("table-four-cards");

    const float left = card(0).getScreenPosition().x;
    player.tap("m_BtnHistoryBall");
    player.tap("m_BtnReportNumMask");  // Too soon to close it again.
    runFor(0.6);
    screenshot("table-called-numbers");
    EXPECT_THAT(onBoard(false), SizeIs(75));
    // The board runs in numerical order, so the called numbers come out ascending whatever the
    // order of the draws.
    EXPECT_THAT(onBoard(true), ElementsAre(7, 14, 22, 38, 51, 63, 75));
    // The open board pushes the cards 80 to the right, and closing it must bring them back before
    // the paging is measured against the old position.
    EXPECT_EQ(card(0).getScreenPosition().x, left + 80);
    player.tap("m_PanelReportNum/m_BtnMask");
    runFor(0.6);
    EXPECT_FALSE(player.seesWindow("m_PanelReportNum"));

    player.drag("m_PanelBingo", {-300, 0});
    runFor(0.3);
    // Two cards make a page, so after one swipe card 2 stands where card 0 stood, and the page
    // index is 1.
    EXPECT_EQ(card(2).getScreenPosition().x, left);
    EXPECT_EQ(player.windows<PanelPagePoints>().at(0)->getCurrPage(), 1);
    // The drag begins on a card. It must not count as a tap on the cell beneath it.
    EXPECT_EQ(player.timesHeard("SFX_MAKR_ERROR"), 0);
    EXPECT_FALSE(table().isInCurrPage(0));

    // Of two cards that finish together, the second waits for the first one's slide.
    server().player().send(MsgBingoAck::of(0, 1u, 0u, 0u, 0, 0));
    push(MsgBingoAck::of(1, 1u, 0u, 0u, 0, 0));
    waitUntilFinished(1);
    runFor(0.6);
    // Each finished card goes to the end in turn: 0 1 2 3 becomes 1 2 3 0 and then 2 3 0 1. Card 2
    // is therefore in place 0 and card 1 in place 3.
    for (const auto [index, place] : {std::pair{2, 0}, {3, 1}, {0, 2}, {1, 3}})
        EXPECT_EQ(card(index).getPosition(), card(place).getOriginPos()) << "card " << index;
}

TEST_F(TableScenario, QuittingIsConfirmedFirst)
{
    constexpr auto kQuestion = "Game in progress. Are you sure you want to forfeit your cards and quit this game?";
    sitDown(kClassicRoom, 2);
    player.tap("m_PanelTop/m_BtnSetting");
    screenshot("table-menu");
    player.tap("m_PanelToolBar/m_BtnLobby");
    player.waitToSee(kQuestion);
    player.tap("m_BtnNo");
    player.waitForNoDialog();
    // Answering No closes the menu along with the question, and no request to leave has been sent.
    EXPECT_FALSE(player.seesWindow("m_PanelToolBar"));
    EXPECT_THAT(server().received<MsgLeaveRoom>(), IsEmpty());

    // Leaving in the middle of a celebration leaves nothing of it running.
    winWithCorners(0);
    waitFor("the verdict", [this] { return card(0).isPlayingResult(); });
    player.pressBack();
    player.waitToSee(kQuestion);
    player.tap("m_BtnYes");
    waitForRequest<MsgLeaveRoom>();
    player.waitForScene(SCENE_IDS::LOBBY);
    runFor(2);

    // Another theme replaces the cards.
    enterRoom(kNineGridRoom);
    // This room greets the player with its rules, which have to be closed before cards can be
    // bought.
    closeRules();
    buyCards(1);
    startRound();
    // One card of three by three. Any number left over from the two classic cards would raise the
    // count.
    EXPECT_THAT(player.texts("m_LblNum"), SizeIs(9));
    EXPECT_THAT(ballsInSight(), IsEmpty());
    EXPECT_EQ(player.timesHeard("SFX_ROUND_OVER"), 0);
}

TEST_F(TableScenario, TheRoundClosesWhenTheCounterHasReachedTheLastBingo)
{
    sitDown(kClassicRoom, 1);
    draw({1});
    // The number of bingos left is read once, before the loop, so the countdown is unaffected by
    // the bingos that it causes.
    for (int32_t left = room().bingosLeft(); left > 0; --left)
        room().forceBotBingo();
    room().endRound();
    waitFor("the end of the round", [this] { return table().isGameOver(); });
    // The round is over for the table while the label still counts down. The closing sound must
    // wait until the label has reached 0.
    EXPECT_NE(player.reads("m_LblLeftBingo"), "0");
    waitFor("the closing act", [this] { return player.timesHeard("SFX_ROUND_OVER") == 1; });
    EXPECT_EQ(player.reads("m_LblLeftBingo"), "0");
    EXPECT_EQ(player.timesHeard("SFX_ONLY_1_BINGO"), 1);
    EXPECT_EQ(player.timesHeard("SFX_RANK_CHANGE_PER20_VOLUME"), 1) << "winners who come together sound once";
    // The list does not hold all the winners: the last rank is in it and the first has been pushed
    // out.
    EXPECT_THAT(player.texts("m_PanelRankList/m_LblRank"), AllOf(Contains("10"), Not(Contains("1"))));
    runFor(1.5);
    screenshot("table-round-over");
}

TEST_F(TableScenario, TheNextRoundStartsWithCleanCards)
{
    sitDown(kClassicRoom, 2);
    // Leaves a mark on an uncalled number, so that the next round has something besides the win to
    // clean away.
    player.tap(cell(1, 1, 1));
    winWithCorners(0);
    player.waitForWindow("m_BtnSwitchMask");
    // Keeps the address to show later that the same panel is used again. A reused panel has to
    // reset its scale, place, marks and buttons itself.
    const PanelBingo* first = &card(0);
    endRound();
    collectRewards();
    buyCards(2);
    startRound();

    EXPECT_EQ(&card(0), first);
    EXPECT_EQ(card(0).getScale().x, 1);
    EXPECT_EQ(card(1).getPosition(), card(1).getOriginPos());
    for (const char* leftover :
         {"m_PicState", "m_BtnSwitch", "m_BtnSwitchMask", "m_PanelBingo/m_PicRank", "m_PanelRankList/m_LblRank"})
        EXPECT_FALSE(player.seesWindow(leftover)) << leftover;
    EXPECT_THAT(ballsInSight(), IsEmpty());
    winWithCorners(0);
    waitUntilFinished(0);
    // One first place in each round. The second proves that the cleaned card can win again.
    EXPECT_EQ(player.timesHeard("SFX_PLACE1"), 2);
}

TEST_F(TableScenario, ARestartedGameFindsItsDaubsAndBalls)
{
    sitDown(kNineGridRoom, 1);
    daub(0, 0, 0);
    daub(0, 2, 1);
    draw({numberAt(0, 1, 2)});
    // Listed from the latest draw to the earliest, the order in which the balls stand from left to
    // right.
    const std::vector<int32_t> balls{numberAt(0, 1, 2), numberAt(0, 2, 1), numberAt(0, 0, 0)};

    Lottaroo::restartGame();
    player.waitForScene(SCENE_IDS::LOADING);
    player.waitForScene(SCENE_IDS::GAME);
    waitFor("the opening to end", [this] { return !player.seesWindow("m_PanelBlackMask"); });
    player.tap("m_BtnHistoryBall");
    runFor(0.6);
    screenshot("table-resumed");
    EXPECT_EQ(ballsInSight(), balls);
    EXPECT_THAT(onBoard(true), UnorderedElementsAreArray(balls));
    // Three numbers were called but only two were daubed, so exactly two marks come back.
    EXPECT_THAT(screen::find("m_PicState"), SizeIs(2));

    // Cards that are set up anew while the round runs keep their daubs.
    push(server().sent<MsgCardInfo>().back());
    EXPECT_THAT(screen::find("m_PicState"), SizeIs(2));
    // A locked cell is one whose daub counts. The third number can still be daubed after the cards
    // were set up again.
    EXPECT_TRUE(cell(0, 2, 1).isLocked());
    daub(0, 1, 2);
    EXPECT_TRUE(cell(0, 1, 2).isLocked());
}

TEST_F(TableScenario, TheMegaRoomRollsADrawInAndThenCallsIt)
{
    sitDown(kMegaRoom, 2);
    draw({3, 19, 33, 48, 70});
    runFor(1.5);
    // The balls are still rolling in, so neither end of the draw has been called yet.
    EXPECT_EQ(player.timesHeard("3") + player.timesHeard("70"), 0);
    // Calls run from the last number of the draw to the first: 70, then 48, then 33. The fresh
    // draw below comes before 33 has had its turn.
    waitFor("the first call", [this] { return player.timesHeard("70") == 1; });
    EXPECT_THAT(ballsInSight(), ElementsAre(70, 48, 33, 19, 3));
    screenshot("table-mega");
    runFor(2.2);
    EXPECT_EQ(player.timesHeard("48"), 1);

    draw({4});
    runFor(2.5);
    EXPECT_EQ(player.timesHeard("33"), 0) << "a new draw ends the calls of the last";
}

TEST_F(TableScenario, ARowOfThreeWinsInTheNineGridRoom)
{
    sitDown(kNineGridRoom, 2);
    for (int32_t column = 0; column < 3; ++column)
        daub(0, 1, column);
    player.tap("m_BtnHistoryBall");
    runFor(1.2);
    screenshot("table-nine-grid");
    // The board keeps 45 of the 75 numbers but not simply the first 45: 31 is missing while 46 is
    // there, and 61 is missing again.
    EXPECT_THAT(onBoard(false), AllOf(SizeIs(45), Not(Contains(31)), Contains(46), Not(Contains(61))));
    EXPECT_TRUE(player.seesWindow("m_PicRule9Grid"));
    // Column 3 lies outside this room's grid. The table answers with a null pointer, so callers
    // must check before they use the cell.
    EXPECT_EQ(table().getButtonLottery(0, 0, 3), nullptr);

    claim(0);
    waitFor("the win", [this] { return player.timesHeard("SFX_PLACE1") == 1; });
}

TEST_F(TableScenario, BoostsAndRewardsPlayOnTheirCells)
{
    sitDown(kClassicRoom, 4);
    // The flash borrows the icon of the boost that is ready.
    push(MsgPropTriggerProgress::of(MsgPropTriggerProgress::Kind::Ready, 2, 0));
    player.waitToSee("READY");
    const auto fire = [this](int16_t effect, std::vector<_ST_CARD_POS> cells) {
        MsgPropTriggerAck boost;
        boost.boostKind = effect;
        boost.cells = std::move(cells);
        push(boost);
    };
    // One visible cell, one on the second page and one on a card that does not exist. The last
    // must be skipped without harm, and the second gets its icon at once.
    fire(ButtonLottery::EFFECT_COINS, {{0, 0, 1}, {3, 1, 1}, {9, 0, 0}});
    EXPECT_EQ(pieceOf(*cell(3, 1, 1).getPicReward()), "formal_icon_a93") << "out of view there is no flash to wait for";
    fire(ButtonLottery::EFFECT_BINGO, {{1, 3, 3}});
    push(MsgMarkNumberAck::of(0u, 1, 0, 0, 2, 1));
    runFor(1);
    EXPECT_FALSE(cell(1, 0, 0).getNumberLabel()->isVisible()) << "the server's daub hides the number";
    EXPECT_FLOAT_EQ(cell(0, 0, 1).getPicReward()->getAlpha(), ButtonLottery::FADE_IN_ALPHA);
    screenshot("table-boosted-cells");

    // The coin boost on this cell pays when the cell is daubed, which is what the sound shows. Its
    // icon is gone from the cell by the later check.
    daub(0, 0, 1);
    EXPECT_EQ(player.timesHeard("SFX_ACTIVE_BOOST_COINS"), 1);

    MsgSpecialReward seven;
    seven.type = 2;
    seven.amount = 500;
    seven.playEffect = 1;
    seven.cells = {{1, 3, 1}};
    push(seven);
    runFor(0.6);
    screenshot("table-lucky-seven");
    EXPECT_FALSE(cell(0, 0, 1).getPicReward()->isVisible());
    runFor(0.95);
    screenshot("table-reward-badge");
    // The badge is created on the particle screen above the table, so it is looked up there and
    // not under a card.
    const IWindow& effects = *UiSystem::getInstance().getParticleScreen();
    // An assertion that stops the test, because the next line dereferences a window found inside
    // the badge.
    ASSERT_NE(effects.findChildAs("PanelSpecialReward"), nullptr);
    EXPECT_EQ(effects.findChildAs<Label>("PanelSpecialReward/m_LabelCoins")->getText(), "500");

    MsgSpecialReward chest = seven;
    chest.type = 4;
    push(chest);
    EXPECT_THAT(effects.getChildren(), Contains(WhenDynamicCastTo<Picture*>(NotNull())));
    runFor(1.5);
    // Nothing may stay behind on the particle screen once both rewards have played.
    EXPECT_EQ(effects.getNumChildren(), 0);
}

}  // namespace
