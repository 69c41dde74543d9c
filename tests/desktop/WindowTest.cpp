/*
 * Plays a whole round with two copies of the game connected to the same local servers, then lets
 * the players chat. Progress is followed through the log of each process, so each step waits for
 * the message that the step before it causes.
 */
#include "protocol/RoundMessages.h"
#include "server/bingo/Bingo.h"
#include "support/DesktopGame.h"

#include <gmock/gmock.h>

namespace {

TEST(WindowScenario, TwoPeopleShareARoundThatOneOfThemWins)
{
    LocalServers servers;
    // Small windows, since software GL pays by the pixel.
    DesktopGame winner(servers, 640, 360);
    DesktopGame rival(servers, 640, 360);
    // Both players need their cards before the round starts.
    for (DesktopGame* game : {&winner, &rival}) {
        game->launch();
        game->waitForScene(SCENE_IDS::LOBBY);
        game->buyCards();
    }

    server::Room& room = winner.room();
    room.startRound();
    winner.winWithCorners();
    EXPECT_EQ(room.seats().front().cards().front().rank, 1);
    rival.waitForLog("type=MsgBingoByOtherPlayer");
    // Equal counts mean that both windows were shown equally many numbers by the time the win was
    // announced.
    EXPECT_EQ(rival.timesLogged("type=MsgShowNumber"), winner.timesLogged("type=MsgShowNumber"));
    winner.screenshot("window-winner");
    rival.screenshot("window-rival");

    rival.say("Well done");
    winner.waitForLog("type=MsgTalk");
    EXPECT_THAT(servers.control().received<MsgTalk>().at(0).text, testing::HasSubstr("Well done"));
    winner.say("Thanks");  // Its chat opens on the rival's line.
    rival.waitForLog("type=MsgTalk");
    winner.screenshot("window-winner-chat");
    rival.screenshot("window-rival-chat");

    for (DesktopGame* game : {&winner, &rival})
        EXPECT_TRUE(game->process().stop()) << game->process().output();
}

}  // namespace
