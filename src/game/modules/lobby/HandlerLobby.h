#pragma once

#include "game/modules/lobby/HandlerLobbyEvent.h"
#include "game/net/IMsgHandler.h"
#include "game/utils/CustomTimer.h"
#include "protocol/LobbyMessages.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

/// The list of bingo rooms, in the server's order, and the state of the two daily rewards.
///
/// A pointer to a room lasts until the next room list or reset.
class HandlerLobby : public IMsgHandler {
public:
    using RoomInfo = MsgRoomInfo::_ST_ROOM_INFO;

    /// The lobby's lists. COLLECTION has a room for each collection set.
    enum class ROOM_TYPE : int32_t { NORMAL = 1, SPECIAL = 2, COLLECTION = 3, TOURNAMENT = 4 };

    /// The gems that can be collected once a day.
    struct LoginReward {
        int32_t normal = 0;  ///< What collecting flies to the top bar.
        int32_t star = 0;
        int32_t collection = 0;
        int32_t firstCollection = 0;  ///< `collection` as it was first received in this run of the game.
        CustomTimer timer;            ///< Over when the reward can be collected.
    };

    static HandlerLobby& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    // Rooms

    const std::vector<RoomInfo>& getRoomInfo() const { return m_rooms; }
    int32_t getNumRooms(ROOM_TYPE type) const;
    /// Null beyond the list.
    const RoomInfo* getRoomInfo(int32_t index, ROOM_TYPE type) const;
    const RoomInfo* findRoomInfo(int32_t roomId) const;
    bool isValidRoomId(int32_t roomId) const { return findRoomInfo(roomId) != nullptr; }

    /// Of a room or a slot theme; 1 when it is unknown.
    int32_t getThemeResId(int32_t id) const;
    /// Of a room while the player is in one, otherwise of a slot theme; 1 when it is unknown.
    int32_t getMiniGameId(int32_t id) const;
    /// 0 when no room has the theme.
    int32_t findMiniGameIdByThemeResId(int32_t themeResId) const;
    /// An unknown room is locked.
    bool isLocked(int32_t roomId) const;
    bool isNoBoostRoom(int32_t roomId) const;
    RoomType getRoomStyle(int32_t roomId) const;
    /// 0 for none, both ways.
    int32_t getCollectIdByRoomId(int32_t roomId) const;
    int32_t getRoomIdByCollectId(int32_t collectId) const;
    /// The piece of the flag in the room's corner; empty for none.
    std::string getRoomFlagByRoomId(int32_t roomId) const;

    /// The locked room that opens first; null when none ever will.
    const RoomInfo* getNextUnlockedRoomInfo() const;
    /// The first locked room of the list, or 1.
    int32_t getMinlockedRoomId() const;
    /// The last room of the list that can be entered, or 1.
    int32_t getMaxUnlockRoomId() const;
    /// False for a special room while the special rooms as a whole are locked.
    static bool isSpecRoomCanEnter(int32_t roomId);
    /// The room after that one, or the first for 0; 0 when there is none.
    int32_t getNextThemeId(int32_t roomId) const;

    // The tabs' badges

    int32_t getNumOfNewlyUnlockedRooms(ROOM_TYPE type) const;
    void notifyNumOfNewlyUnlockedNormalRoomsChanged() { notifyNewlyUnlocked(ROOM_TYPE::NORMAL); }
    void notifyNumOfNewlyUnlockedSpecialRoomsChanged() { notifyNewlyUnlocked(ROOM_TYPE::SPECIAL); }
    void notifyNumOfNewlyUnlockedTournamentRoomsChanged() { notifyNewlyUnlocked(ROOM_TYPE::TOURNAMENT); }
    void resetNumOfNewlyUnlockedNormalRooms() { resetNewlyUnlocked(ROOM_TYPE::NORMAL); }
    void resetNumOfNewlyUnlockedSpecialRooms() { resetNewlyUnlocked(ROOM_TYPE::SPECIAL); }
    void resetNumOfNewlyUnlockedTournamentRooms() { resetNewlyUnlocked(ROOM_TYPE::TOURNAMENT); }

    // The lobby screen's memory, for one run of the game

    /// Whether the dialogs that greet the player have been shown.
    void setShowDialog(bool shown) { m_run.dialogsShown = shown; }
    bool isShowDialog() const { return m_run.dialogsShown; }
    void setNeedRefreshUi(bool needed) { m_run.needRefreshUi = needed; }
    bool isNeedRefreshUi() const { return m_run.needRefreshUi; }

    // Requests

    void requestPlayerNumber(const std::vector<int32_t>& roomIds);
    /// Asks once in a run of the game.
    void requestQueryNotice();
    void requestEnterSlotPage();
    void requestLeaveSlotPage();
    void requestLoginReward();
    void request7DaysRewardSpin();
    void request7DaySchedule();

    // The login reward

    const LoginReward& getLoginReward() const { return m_loginReward; }
    /// The page has shown the collection reward's new amount, and need not announce it again.
    void markCollectionRewardShown() { m_loginReward.firstCollection = m_loginReward.collection; }
    /// The whole hours until it can be collected.
    int32_t getLoginRewardHour() const;
    void showRewardDlg() { raise(HandlerLobbyEvent::SHOW_REWARD_DLG); }
    void notifyUpdateLoginUi(int32_t time, bool over);

    // The seven-day wheel

    int32_t getCurDay() const { return m_wheel.day; }
    int32_t getLeftSpin() const { return m_wheel.spinsLeft; }
    int32_t getVipSpin() const { return m_wheel.starSpins; }
    /// The spins that each day grants.
    const std::vector<int32_t>& getSpinCount() const { return m_wheel.spinsPerDay; }
    /// The values round the wheel.
    const std::vector<int32_t>& getTableNum() const { return m_wheel.values; }
    /// Of the last spin: 0 for success, the place on the wheel from 1, and the prize.
    int32_t getSpinResult() const { return m_wheel.spinResult; }
    int32_t getSpinIndex() const { return m_wheel.spinIndex; }
    int32_t getSpinBonus() const { return m_wheel.spinBonus; }
    int32_t getSchedule() const { return m_wheel.schedule; }
    int32_t getMaxSchedule() const { return m_wheel.maxSchedule; }
    bool isFirstLoginToday() const { return m_wheel.firstLoginToday; }
    /// Over when the wheel can be spun.
    const CustomTimer& get7DaysTimer() const { return m_wheel.timer; }
    void show7DayReward() { raise(HandlerLobbyEvent::SHOW_7_DAYS_REWARD); }

    void onMsgGetRoomInfo(const MsgRoomInfo& message);
    void onMsgPlayerNumber(const MsgRoomPlayNumACK& message);
    void onMsgUnlockRoom(const MsgUnlockUpdate& message);
    void onMsgLoginRewardInfo(const MsgLoginRewardInfo& message);
    void onMsgLoginRewardAck(const MsgLoginRewardAck& message);
    void onMsg7DaysRewardInit(const Msg7DayRewardInit& message);
    void onMsg7DaysRewardSpinAck(const Msg7DayRewardSpinAck& message);
    void onMsg7DaysScheduleAck(const Msg7DayRewardScheduleAck& message);

private:
    struct Wheel {
        int32_t day = 0;
        int32_t spinsLeft = 0;
        int32_t starSpins = 0;
        std::vector<int32_t> spinsPerDay;
        std::vector<int32_t> values;
        int32_t spinResult = 0;
        int32_t spinIndex = 1;
        int32_t spinBonus = 0;
        int32_t schedule = 0;
        int32_t maxSchedule = 0;
        bool firstLoginToday = false;
        CustomTimer timer;
    };

    struct Run {
        bool noticeQueried = false;
        bool dialogsShown = false;
        bool needRefreshUi = false;
        bool loginRewardKnown = false;
        std::set<int32_t> announcedThemes;
    };

    const RoomInfo* findRoomBy(int32_t RoomInfo::* field, int32_t value) const;
    RoomInfo* editRoom(int32_t roomId);
    void announceUnlock(const RoomInfo& room);
    void notifyNewlyUnlocked(ROOM_TYPE type);
    void resetNewlyUnlocked(ROOM_TYPE type);
    void restartWheelTimer(int32_t elapsedSeconds);
    void raise(std::string_view id, int32_t roomId = 0);

    std::vector<RoomInfo> m_rooms;
    std::map<ROOM_TYPE, std::vector<int32_t>> m_tabRoomIds;
    std::map<ROOM_TYPE, int32_t> m_newlyUnlocked;
    LoginReward m_loginReward;
    Wheel m_wheel;
    Run m_run;
};
