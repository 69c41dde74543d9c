/*
 * Plays boosts through the gauge beside the cards, from charging over firing to cooling down. The
 * gauge's own text serves as the signal between steps, while the test server's messages tell which
 * cell a boost has struck. Rules are set before the player sits down; they keep charging short and
 * limit the stock, so that it is certain which boost fires.
 */
#include "game/modules/in_game/ButtonLottery.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/prop/HandlerProp.h"
#include "server/Player.h"
#include "support/BingoScenario.h"

#include <gmock/gmock.h>

namespace {

class BoostGaugeScenario : public BingoScenario {
protected:
    // Picks from the open cells anew at each call, and needs at least one to be left.
    void daubAny()
    {
        const _ST_CARD_POS open = seat().openCells().front();
        daub(open.card, open.row, open.column);
    }

    void waitForGauge(const std::string& text)
    {
        waitFor(text, [&] { return player.reads("m_PanelPropInfo/m_LblState") == text; });
    }
};

TEST_F(BoostGaugeScenario, ChargesFiresCoolsDownAndSellsAnotherBoost)
{
    // Two daubs charge the gauge, and the stock is a single boost with id 2 that is worth 60.
    setRules(R"({"boostRounds": {"daubsToCharge": 2, "coolDownSeconds": 3},
                 "boosts": {"startingStock": {"1": 0, "2": 1, "3": 0, "4": 0, "5": 0},
                            "boosts": {"props": [{"id": 2, "strengths": [{"first": 60}]}]}}})");
    sitDown(kClassicRoom, 2);
    waitForGauge("BOOSTS");
    daubAny();
    runFor(1.3);
    // Half charged: the progress sound was heard once, and the gauge is not ready yet.
    EXPECT_EQ(player.timesHeard("SFX_ADD_PROGRESS"), 1);
    screenshot("boost-charging");
    daubAny();
    waitForGauge("READY");
    runFor(0.4);
    screenshot("boost-ready");

    player.tap("m_PanelPropInfo/m_BtnUse");
    waitForGauge("COOLDOWN");
    screenshot("boost-fired");
    // The server picks the cell, so the test has to take it from the reply before it can daub it.
    const _ST_CARD_POS struck = server().sent<MsgPropTriggerAck>().at(0).cells.at(0);
    waitFor("the coins on the cell", [&] { return cell(struck.card, struck.row, struck.column).getPropEvent() == 2; });
    EXPECT_EQ(HandlerProp::getInstance().getAllPropCounts(), 0);
    daub(struck.card, struck.row, struck.column);
    player.waitToSee("+ Coins 60");
    runFor(0.2);
    screenshot("boost-cooldown");
    waitForGauge("BOOSTS");

    // The gauge is full again after two daubs, but the stock is empty, so it offers a purchase
    // instead of READY.
    daubAny();
    daubAny();
    waitForGauge("Buy boost");
    screenshot("boost-buy");
    player.tap("m_PanelPropInfo/m_BtnBuy");
    player.tapText("FREE SPIN");
    letMessagesArrive();
    player.tap("m_BtnClose");
    waitForGauge("READY");
    player.tap("m_PanelPropInfo/m_BtnUse");
    waitForGauge("COOLDOWN");
    // One of the bought boosts was just fired and two are left, so the purchase brought three.
    EXPECT_EQ(HandlerProp::getInstance().getAllPropCounts(), 2);
}

TEST_F(BoostGaugeScenario, AFreeDaubAndAnInstantBingoPlayOnTheCard)
{
    setRules(R"({"boostRounds": {"daubsToCharge": 1, "coolDownSeconds": 1},
                 "boosts": {"startingStock": {"1": 1, "2": 0, "3": 0, "4": 0, "5": 0}}})");
    sitDown(kClassicRoom, 1);
    // One round trip of the gauge: a single daub charges it, and waiting for BOOSTS ensures that
    // the next call can charge it again. The last reply is the one that belongs to this shot.
    const auto fire = [&] {
        daubAny();
        player.tap("m_PanelPropInfo/m_BtnUse");
        waitForGauge("COOLDOWN");
        waitForGauge("BOOSTS");
        return server().sent<MsgPropTriggerAck>().back().cells.at(0);
    };

    const _ST_CARD_POS daubed = fire();
    EXPECT_TRUE(HandlerGame::getInstance().isMarked(daubed.card, daubed.row, daubed.column));

    // Boost 5 is handed out after boost 1 is used up, so the second shot can be no other.
    server().player().pay(server::Reward{RewardType::Boost, 5, 1});
    const _ST_CARD_POS winning = fire();
    screenshot("boost-instant-bingo");
    // The boost prepares the cell; it is this daub that completes the bingo and takes the player
    // back to the room.
    daub(winning.card, winning.row, winning.column);
    player.waitForScene(SCENE_IDS::ROOM);
    EXPECT_EQ(HandlerGame::getInstance().getBingoCount(), 1);
}

TEST_F(BoostGaugeScenario, StaysBarredInARoomWithoutBoosts)
{
    // A single daub would fill the gauge here, so its silence is due to the room and not to a
    // missing charge.
    setRules(R"({"boostRounds": {"daubsToCharge": 1}, "lobby": {"rooms": [{"id": 1, "boosts": false}]}})");
    sitDown(kClassicRoom, 1);
    daubAny();
    runFor(0.5);
    EXPECT_EQ(player.reads("m_PanelPropInfo/m_LblState"), "NO BOOST");
    EXPECT_TRUE(player.seesWindow("m_PicNoBoost"));
    EXPECT_THAT(server().sent<MsgPropTriggerProgress>(), testing::IsEmpty());
    screenshot("boost-barred");
}

}  // namespace
