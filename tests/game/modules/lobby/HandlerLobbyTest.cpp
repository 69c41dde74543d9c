/*
 * Sends server messages to the lobby handler and checks what it works out from them: the rooms of
 * each tab, the next theme, the locked and unlocked rooms, the unlock counts and the daily reward
 * timers. Tests read the results from the handler, or as event names from a log that is emptied by
 * each take. Feature unlocks go to HandlerMise, yet they change which room the lobby reports as
 * the highest unlocked one.
 */
#include "game/modules/lobby/HandlerLobby.h"

#include "game/modules/mise/HandlerMise.h"
#include "support/EventLog.h"
#include "support/OfflineGame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using enum HandlerLobby::ROOM_TYPE;

namespace {

class HandlerLobbyTest : public testing::Test {
protected:
    void receiveRooms()
    {
        MsgRoomInfo list;
        // The ids are out of order on purpose, so that sorting by id would show in the tabs.
        list.rooms = {
            {.roomId = 7, .flags = MsgRoomInfo::kUnlocked},
            {.roomId = 3, .unlockLevel = 10000},
            {.roomId = 803, .unlockLevel = 9, .roomStyle = RoomType::Treasure},
            {.roomId = 501, .unlockLevel = 9, .roomStyle = RoomType::ScratchCard},
            {.roomId = 801, .flags = MsgRoomInfo::kUnlocked, .roomStyle = RoomType::Mega},
        };
        lobby.onMsgGetRoomInfo(list);
    }

    std::vector<int32_t> tab(HandlerLobby::ROOM_TYPE type) const
    {
        std::vector<int32_t> ids;
        // The number of ids found so far is also the next index, and a null room marks the end of
        // the tab.
        while (const auto* room = lobby.getRoomInfo(static_cast<int32_t>(ids.size()), type))
            ids.push_back(room->roomId);
        return ids;
    }

    OfflineGame game;
    HandlerLobby& lobby = HandlerLobby::getInstance();
};

TEST_F(HandlerLobbyTest, RoomsKeepTheServersOrderInTheirTabs)
{
    // Special rooms shut, whatever an earlier game in the process was told.
    MsgSlotUnlockInfoUp unlocks;
    unlocks.features = {{6, 0, 4}};
    HandlerMise::getInstance().onMsgUnlockInfo(unlocks);
    // Without a room list the two room ids fall back to 1 and the next theme to 0.
    EXPECT_EQ(std::tuple(lobby.getMinlockedRoomId(), lobby.getMaxUnlockRoomId(), lobby.getNextThemeId(0)),
              std::tuple(1, 1, 0));
    receiveRooms();
    // A second copy of the list must replace the first, or the tabs would show each room twice.
    receiveRooms();

    EXPECT_THAT(tab(NORMAL), ElementsAre(7, 3));
    EXPECT_THAT(tab(SPECIAL), ElementsAre(803, 801));
    EXPECT_THAT(tab(TOURNAMENT), ElementsAre(501));
    EXPECT_EQ(lobby.findRoomInfo(7)->themeResId, 1);
    // Themes follow the list across tabs: 0 gives the first room, 7, and 3 gives 803. The last
    // room, 801, and the unknown id 9 both give 0.
    EXPECT_EQ(std::tuple(lobby.getNextThemeId(0), lobby.getNextThemeId(3), lobby.getNextThemeId(801),
                         lobby.getNextThemeId(9)),
              std::tuple(7, 803, 0, 0));
    // Room 3 has the lowest id of the locked rooms but needs level 10000. The next one to unlock
    // is 803 at level 9, which is listed ahead of 501 with the same level.
    EXPECT_EQ(lobby.getMinlockedRoomId(), 3);
    EXPECT_EQ(lobby.getNextUnlockedRoomInfo()->roomId, 803);

    // Room 801 is flagged as unlocked, but it counts only once the feature's second figure changes
    // from 0 to 1.
    EXPECT_EQ(lobby.getMaxUnlockRoomId(), 7);
    unlocks.features = {{6, 1, 4}};
    HandlerMise::getInstance().onMsgUnlockInfo(unlocks);
    EXPECT_EQ(lobby.getMaxUnlockRoomId(), 801);
}

TEST_F(HandlerLobbyTest, UnlocksAreCountedOnTheirTabsBadgeUntilAReset)
{
    receiveRooms();
    EventLog events(lobby, {HandlerLobbyEvent::NUM_OF_NEWLY_UNLOCKED_NORMAL_ROOMS_CHANGED,
                            HandlerLobbyEvent::NUM_OF_NEWLY_UNLOCKED_TOURNAMENT_ROOMS_CHANGED});
    // Only the first message adds to a badge. The second locks room 7 again, and the third names a
    // room that is not in the list.
    lobby.onMsgUnlockRoom(MsgUnlockUpdate::of(0, 0, 1, 501));
    lobby.onMsgUnlockRoom(MsgUnlockUpdate::of(0, 0, 0, 7));
    lobby.onMsgUnlockRoom(MsgUnlockUpdate::of(0, 0, 1, 99));

    EXPECT_FALSE(lobby.isLocked(501));
    EXPECT_TRUE(lobby.isLocked(7));
    EXPECT_EQ(lobby.getNumOfNewlyUnlockedRooms(TOURNAMENT), 1);
    EXPECT_THAT(events.take(), ElementsAre("NUM_OF_NEWLY_UNLOCKED_TOURNAMENT_ROOMS_CHANGED"));

    lobby.reset();
    EXPECT_EQ(lobby.getNumOfNewlyUnlockedRooms(TOURNAMENT), 0);
    EXPECT_THAT(events.take(), ElementsAre("NUM_OF_NEWLY_UNLOCKED_TOURNAMENT_ROOMS_CHANGED"));
}

TEST_F(HandlerLobbyTest, ADailyRewardWaitsForTheRestOfItsDay)
{
    EventLog events(lobby, {HandlerLobbyEvent::LOGIN_REWARD_TIMER, HandlerLobbyEvent::LOGIN_REWARD_TIME_OVER,
                            HandlerLobbyEvent::SEVEN_DAYS_TIMER, HandlerLobbyEvent::SEVEN_DAYS_TIME_OVER});
    // The time left is a day minus the elapsed seconds: (86400 - 3600) / 3600 = 23 hours, and
    // (86400 + 3600) / 3600 = 25 for a negative figure. Zero does not start a wait of 24 hours but
    // means that the reward is ready.
    const struct {
        int32_t elapsed;
        const char* event;
        int32_t hoursLeft;
    } logins[] = {
        {0, "LOGIN_REWARD_TIME_OVER", 0},
        {86400, "LOGIN_REWARD_TIME_OVER", 0},
        {3600, "LOGIN_REWARD_TIMER", 23},
        {-3600, "LOGIN_REWARD_TIMER", 25},  // The day begins in an hour.
    };
    for (const auto& [elapsed, event, hoursLeft] : logins) {
        lobby.onMsgLoginRewardInfo(MsgLoginRewardInfo::of(0, 0, 0, elapsed + 5, elapsed));
        EXPECT_THAT(events.take(), ElementsAre(event)) << elapsed;
        EXPECT_EQ(lobby.getLoginRewardHour(), hoursLeft) << elapsed;
    }
    // The collection time is kept relative to the elapsed figure: (elapsed + 5) - elapsed = 5 in
    // every row.
    EXPECT_EQ(lobby.getLoginReward().firstCollection, 5);

    // A wheel's day has not begun while its figure is not positive, and spins left end the wait.
    Msg7DayRewardInit wheel;
    for (const auto& [spins, elapsed] : {std::pair(1, 60), std::pair(0, 60), std::pair(0, -60)}) {
        wheel.spinsLeft = static_cast<uint8_t>(spins);
        wheel.elapsedSeconds = elapsed;
        lobby.onMsg7DaysRewardInit(wheel);
    }
    // A figure of -60 ends the wait here, whereas a negative login figure starts a timer.
    EXPECT_THAT(events.take(), ElementsAre("SEVEN_DAYS_TIME_OVER", "SEVEN_DAYS_TIMER", "SEVEN_DAYS_TIME_OVER"));
}

}  // namespace
