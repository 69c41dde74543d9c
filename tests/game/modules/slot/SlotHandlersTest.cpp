/*
 * Plays the server's part for the slot handlers: a test makes a request, passes the answer
 * straight to the matching callback and reads back the handler's state. It covers the lobby's menu
 * order, entering and leaving a theme, and how a spin's grid and reward lines are turned into
 * wins. The handlers are singletons, so what one step leaves in them is seen by the next.
 */
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/HandlerSlotGame.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "support/EventLog.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SlotHandlersTest : public testing::Test {
protected:
    /// The content draws three machines, which the themes of a long menu share.
    static constexpr int32_t kMachinesWithArt = 3;

    /// The menu for themes 1001 onwards, as letters; a star marks a shortcut.
    std::string menuOf(int32_t count, std::string_view recommended)
    {
        MsgSlotRecommendTheme picks;
        // A is theme 1001 and Z is 1026, which lets a test recommend a theme that the list does
        // not contain.
        for (const char letter : recommended)
            picks.themeIds.push_back(static_cast<int16_t>(1001 + letter - 'A'));
        MsgSlotThemeList list;
        for (int32_t index = 0; index < count; ++index)
            list.themes.push_back({.themeId = 1001 + index, .resourceId = 1001 + index % kMachinesWithArt});
        // Names and recommendations go in before the list, so that both are present when the
        // themes arrive.
        theme.loadThemeNameXml();
        lobby.onRecommendThemeInfo(picks);
        lobby.onThemeList(list);

        std::string menu;
        // The menu's length is not asked for: a null icon past the end stops the loop.
        for (int32_t index = 0; const auto* icon = lobby.getThemeInfo(index); ++index)
            menu += static_cast<char>('A' + icon->theme.themeId - 1001) + std::string(icon->shortcut ? "*" : "");
        return menu;
    }

    void enter()
    {
        MsgSlotEnterThemeAck answer;
        answer.themeId = 1001;
        ASSERT_TRUE(theme.requestEnterTheme(1001));
        theme.onEnterThemeReturn(answer);
    }

    /// The middle row holds the icons; every other cell the lowest.
    void spinTo(std::array<uint8_t, 5> icons, std::vector<MsgSlotSpinRewardLine::_ST_REWARD_LINE> lines)
    {
        // The answer alone carries the amounts and the grid; the winning lines follow in a second
        // message, as spinTo sends them. The negative coin amount is there to be checked later.
        MsgSlotSpinAck answer;
        answer.cashWon = 3;
        answer.coinsWon = -5;
        answer.grid.resize(15, {.iconId = 1});
        // The grid has 15 cells, three rows of five stored row by row, so cells 5 to 9 are the
        // middle row.
        for (size_t reel = 0; reel < icons.size(); ++reel)
            answer.grid[5 + reel].iconId = icons[reel];
        MsgSlotSpinRewardLine end;
        end.lines = std::move(lines);
        spin.requestSpin(25, 10);
        spin.onStartSpinReturn(answer);
        spin.onSpinRewardLineReturn(end);
    }

    OfflineGame game;
    HandlerTheme& theme = HandlerTheme::getInstance();
    HandlerSlotGame& spin = HandlerSlotGame::getInstance();
    HandlerSlotLobby& lobby = HandlerSlotLobby::getInstance();
};

TEST_F(SlotHandlersTest, ShortcutsCloseTheFirstEightIcons)
{
    // One pick leaves seven places before it, more than the list can fill, so B moves from its own
    // place to the end.
    EXPECT_EQ(menuOf(5, "B"), "ACDEB*");
    // Nine picks leave no place before them; they open the menu and the full list follows,
    // repeating them.
    EXPECT_EQ(menuOf(10, "ABCDEFGHI"), "A*B*C*D*E*F*G*H*I*ABCDEFGHIJ");
    EXPECT_EQ(menuOf(10, "CZI"), "ABDEFC*I*GHIJ");

    EventLog events(lobby, {HandlerSlotLobbyEvent::UPDATE_THEME_UNLOCK_STATE});
    // Theme 1009 is I, which the last menu holds twice; the expected count is 2, yet the event is
    // sent once.
    lobby.onUnlockTheme(MsgSlotThemeLockUp::of(1009, 0));
    EXPECT_EQ(events.take().size(), 1u);
    EXPECT_EQ(lobby.getNumOfNewlyUnlockedThemes(), 2);
    EXPECT_EQ(lobby.getMaxUnlockThemeId(HandlerSlotLobby::LOCK_TYPE::LEVEL), 1009);
}

TEST_F(SlotHandlersTest, TheSessionCanBeLeftOnlyWhenNothingIsOwedAndSurvivesARefusal)
{
    enter();
    // While one theme is open, a request for another is turned down.
    EXPECT_FALSE(theme.requestEnterTheme(1002));
    // A sync for a theme other than the open one must leave the session untouched.
    theme.onSyncThemeInfo(MsgSlotSyncThemeInfo::of(1002, 1, 1, 9, 0));
    EXPECT_FALSE(theme.isFreeSpinState());
    theme.onSyncThemeInfo(MsgSlotSyncThemeInfo::of(1001, 1, 1, 5, 1));
    EXPECT_TRUE(theme.isFreeSpinState());
    EXPECT_FALSE(theme.requestLeaveTheme(1001));

    // Nothing but the bonus count changes between the refused request and the accepted one, so
    // that count is what kept the player in.
    theme.updateBonusGameCount(0);
    EXPECT_TRUE(theme.requestLeaveTheme(1001));
    // A nonzero result keeps the session open, and the request can be made again; the default
    // answer then ends it.
    theme.onLeaveThemeReturn(MsgSlotLeaveThemeAck::of(1, 0));
    EXPECT_TRUE(theme.requestLeaveTheme(1001));
    theme.onLeaveThemeReturn(MsgSlotLeaveThemeAck());
    EXPECT_EQ(theme.getCurrThemeId(), 0);
    EXPECT_FALSE(theme.isFreeSpinState());
}

TEST_F(SlotHandlersTest, ARefusedEntryEndsOnlyTheLoadingThatWaitsForIt)
{
    LoadingMgr& loading = LoadingMgr::getInstance();
    MsgSlotEnterThemeAck refusal;
    refusal.themeId = 1001;
    refusal.result = 1;
    // Unasked, the refusal finds the game starting up; asked, the lobby waiting for it.
    for (const bool asked : {false, true}) {
        loading.startLoading(SCENE_IDS::LOADING, asked ? LOADING_PANEL_TYPE::THEME : LOADING_PANEL_TYPE::STARTUP);
        if (asked)
            ASSERT_TRUE(theme.requestEnterTheme(1001));
        theme.onEnterThemeReturn(refusal);
        // An unasked refusal must not redirect a loading that serves another purpose, so the
        // destination changes to the lobby in the second round only.
        EXPECT_EQ(loading.getDestination(), asked ? SCENE_IDS::LOBBY : SCENE_IDS::LOADING) << asked;
        EXPECT_TRUE(theme.requestEnterTheme(1001)) << "the player may try again";
        // The line above leaves a request pending in the singleton; without the reset it would
        // carry over into the next round.
        theme.reset();
    }
}

TEST_F(SlotHandlersTest, TheLastPlainIconOfAWinDecidesWhetherItIsHigh)
{
    const MsgSlotSpinRewardLine::_ST_REWARD_LINE firstThree{1, 100, {{1, 0}, {1, 1}, {1, 2}}};
    // Icon 11 is passed over, so 7 decides and the three cells count as high. The 14 on the fourth
    // reel is not on the line and makes no jackpot.
    spinTo({3, 7, 11, 14, 1}, {firstThree});
    EXPECT_EQ(spin.getNumHighRateWinIcons(), 3);
    EXPECT_TRUE(spin.isHighRateWinIcon(1, 2));
    EXPECT_FALSE(spin.isJackpotWin());

    // The same three icons in another order: 3 is now the last before the 11, and the win is no
    // longer high.
    spinTo({7, 3, 11, 1, 1}, {firstThree});
    EXPECT_EQ(spin.getNumHighRateWinIcons(), 0);

    spinTo({11, 11, 14, 1, 1}, {firstThree});
    EXPECT_TRUE(spin.isJackpotWin());
    EXPECT_EQ(spin.getIconIdOnLine(0), 14);
}

TEST_F(SlotHandlersTest, WhatLiesOutsideTheGridIsSkipped)
{
    spinTo({7, 7, 7, 7, 7}, {{0, 1, {{1, 0}}}, {100, 1, {{1, 0}}}, {1, 1, {{1, 0}, {1, 5}, {3, 1}}}});
    ASSERT_EQ(spin.getWinInfoList().size(), 1u);
    // There is one entry for each reel, holding the row of its winning cell, or -1 where the line
    // has none.
    EXPECT_THAT(spin.getWinInfoList()[0].rows, ElementsAre(1, -1, -1, -1, -1));
    // The answer's -5 coins are reported as 0.
    EXPECT_EQ(spin.getAddCoins(), 0);

    MsgSlotSpecithemeIcon wilds;
    // One cell short of the 15 of a full grid, so the message is ignored.
    wilds.gridBeforeWilds.resize(14);
    spin.onMsgSpeciThemeIconInfo(wilds);
    EXPECT_FALSE(spin.isWildSpeci());
}

TEST_F(SlotHandlersTest, ARefusedSpinKeepsNothingOfTheLastWin)
{
    // No line pays here; the cash amount in the answer is enough to count as a win.
    spinTo({1, 1, 1, 1, 1}, {});
    ASSERT_TRUE(spin.hasWon());
    MsgSlotSpinAck refusal;
    refusal.result = 2;
    spin.requestSpin(25, 10);
    spin.onStartSpinReturn(refusal);
    EXPECT_FALSE(spin.hasWon());
    EXPECT_THAT(spin.getIconInfoList(), IsEmpty());
}

}  // namespace
