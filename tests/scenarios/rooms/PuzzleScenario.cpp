/*
 * Checks the puzzle room's word tiles against the letters that the server placed under the card's
 * cells. The rules fix the word, the tests look up a letter's index in the server's string, and a
 * daub at that index must show the letter and light its tile if the word has it. The second test
 * plays the start of a round over a bare wire client and then launches the game into it.
 */
#include "base/Format.h"
#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/in_game/puzzle/PanelMarkLetter.h"
#include "protocol/RoomMessages.h"
#include "server/rooms/PuzzleRoom.h"
#include "support/BingoScenario.h"
#include "support/WireClient.h"

using namespace testing;

namespace {

constexpr int32_t kPuzzleRoom = 807;

class PuzzleScenario : public BingoScenario {
protected:
    // Runs before the test body and so before any launch; with a single word in the list the
    // expected tiles are known.
    PuzzleScenario() { setRules(R"({"puzzleRoom": {"words": ["MAPLE"]}})"); }

    std::string lettersOf(const server::Seat& place)
    {
        return server().feature<server::PuzzleRoom>().puzzleOf(place.cards()[0]).letters;
    }

    /// The first card's word, with the tiles that are not lit in lower case.
    std::string word()
    {
        std::string shown;
        for (int index = 0; index < 5; ++index) {
            const auto* tile = card(0).findChildAs<PanelMarkLetter>(strformat("m_PanelContent/m_PanelLetter%d", index));
            shown += static_cast<char>(tile->isMarked() ? tile->getLetter()[0] : std::tolower(tile->getLetter()[0]));
        }
        return shown;
    }

    std::string letterOn(int32_t index)
    {
        return cell(0, index / 5, index % 5).findChildAs<Label>("m_LblLetter")->getText();
    }

    // Daubs the cell at an index of the letters string, counted row by row: 13 is row 2, column 3.
    // The index must come from a search that found something, as npos would turn into -1.
    int32_t uncover(size_t place)
    {
        const auto index = static_cast<int32_t>(place);
        daub(0, index / 5, index % 5);
        letMessagesArrive();
        return index;
    }
};

TEST_F(PuzzleScenario, LettersLightTheirTilesAndTheWholeWordWins)
{
    sitDown(kPuzzleRoom, 2);
    const std::string letters = lettersOf(seat());
    const int32_t decoy = uncover(letters.find_first_not_of("MAPLE"));
    EXPECT_EQ(letterOn(decoy), letters.substr(decoy, 1));
    EXPECT_EQ(word(), "maple");

    for (const char letter : {'P', 'M', 'E', 'A'})
        uncover(letters.find(letter));
    // If the card holds more than one P, this is a different cell from the one above, and the word
    // must not change for it.
    uncover(letters.rfind('P'));
    runFor(1.5);
    screenshot("puzzle-card");
    EXPECT_EQ(word(), "MAPlE");
    EXPECT_FALSE(card(0).isPlayingResult());
    uncover(letters.find('L'));
    EXPECT_TRUE(card(0).isPlayingResult());

    endRound();
    runFor(1);
    screenshot("puzzle-summary");
    collectRewards();
    buyCards(1);
    startRound();
    EXPECT_EQ(word(), "maple");
    EXPECT_EQ(letterOn(decoy), "");
}

TEST_F(PuzzleScenario, AFreshlyLaunchedGameShowsTheLettersFoundSoFar)
{
    server::Room& forest = server().feature<server::Bingo>().room(kPuzzleRoom);
    forest.hold();
    {
        WireClient earlier(servers, std::string(TestHost::kDeviceId));
        earlier.logIn();
        earlier.send(MsgEnterRoom::of(kPuzzleRoom));
        earlier.send(MsgBuyCard::of(1));
        earlier.take<MsgBuyCardAck>();
        forest.startRound();
    }
    server::Seat& place = forest.seats().front();
    const auto found = static_cast<int32_t>(lettersOf(place).find('L'));
    // Daubed on the server's side as card, row and column, so the launched game can learn of the
    // letter only from the server.
    place.daubAutomatically({0, found / 5, found % 5});

    launch();
    player.waitForScene(SCENE_IDS::GAME);
    EXPECT_EQ(word(), "mapLe");
    EXPECT_EQ(letterOn(found), "L");
}

}  // namespace
