/*
 * Tries out the stage mode's card from within the classic room. One test sets the handler's flag
 * after sitting down and follows two daubs and a verdict; the other builds the stage card from a
 * rewritten layout and inspects its tiles and layers.
 */
#include "base/FileUtil.h"
#include "game/modules/in_game/PanelGame.h"
#include "game/modules/in_game/pve/HandlerPve.h"
#include "game/modules/in_game/pve/PanelBingoPve.h"
#include "support/BingoScenario.h"
#include "ui/resources/PieceInfo.h"
#include "ui/widgets/Picture.h"

#include <regex>

using namespace testing;

namespace {

using StageScenario = BingoScenario;

TEST_F(StageScenario, OnlyTheNewestBallCountsAndACardPlaysOnAfterItsVerdict)
{
    sitDown(kClassicRoom, 1);
    HandlerPve::getInstance().setInPveRoom(true);
    draw({numberAt(0, 0, 0)});
    // The second ball makes the first one old, so of the two daubs below only the one in column 1
    // reaches the server.
    draw({numberAt(0, 0, 1)});
    daub(0, 0, 0);
    daub(0, 0, 1);
    EXPECT_FALSE(cell(0, 0, 1).isLocked()) << "until the server has answered";
    letMessagesArrive();
    EXPECT_THAT(server().received<MsgMarkNumber>(), ElementsAre(Field(&MsgMarkNumber::column, 1)));

    push(MsgBingoAck::of(0, 1, 0, 0, 0, 0));
    runFor(2);
    EXPECT_TRUE(card(0).checkState(PanelBingo::STATE::IDLE));
    EXPECT_EQ(HandlerGame::getInstance().getUnBingoCardNum(), 1);

    room().endRound();
    player.waitForScene(SCENE_IDS::LOBBY);
}

TEST_F(StageScenario, TheStageCardWearsMixedTilesAndClearsItsLayers)
{
    sitDown(kClassicRoom, 1);
    std::string layout = FileUtil::readFileIntoString("theme01/in_game_bg.xml").value();
    // Turns a name such as PanelBingoNewbie into PanelBingoPve; the closing quote in the pattern
    // and in the replacement keeps longer names untouched.
    layout = std::regex_replace(layout, std::regex("(PanelBingo|ButtonLottery)Newbie\""), "$1Pve\"");
    const auto theme = LayoutXml::parse(layout).create<Panel>();
    PanelBingo* stage = table().addChild(theme->requireChild<PanelBingoPve>("m_PanelBingo")->clone());
    stage->setPosition(card(0).getScreenPosition());
    stage->createLotteryBtns(1);
    // Gives the top panel a child that setCardInfo() has to clear; without it the count of 0 at
    // the end could hold from the start.
    stage->findChildAs("m_PanelTop")->createChild<Picture>();
    stage->setCardInfo(HandlerGame::getInstance().getCardInfo(0));
    screenshot("stage-card");

    std::set<std::string> tiles;
    for (int32_t index = 0; index < 25; ++index)
        tiles.insert(stage->getBtnLottery(index)->findChildAs<Picture>("m_PicBg")->getPieceInfo()->getId());
    EXPECT_THAT(tiles, AllOf(SizeIs(Gt(1)), Each(MatchesRegex("theme01_bg0[3-6]"))));
    EXPECT_EQ(stage->findChildAs("m_PanelTop")->getNumChildren(), 0);
}

}  // namespace
