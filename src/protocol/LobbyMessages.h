#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/RoomType.h"

// The lobby's room list and its daily rewards.

/// Every bingo room. It comes unasked.
struct MsgRoomInfo final : ServerMsg<MsgRoomInfo, 1029> {
    static constexpr uint32_t kUnlocked = 0x100;
    static constexpr uint32_t kNoBoosts = 0x200;

    struct _ST_ROOM_INFO {
        int32_t roomId = 0;      ///< 1 to 500 normal, 501 to 800 tournament, 801 to 1000 special.
        int32_t themeResId = 0;  ///< Names the theme's packages and pictures.
        int32_t miniGameId = 0;
        int32_t unlockLevel = 0;
        int32_t playerNum = 0;
        int64_t coinRewardMin = 0;
        int64_t coinRewardMax = 0;
        int32_t cashRewardMin = 0;
        int32_t cashRewardMax = 0;
        int32_t expReward = 0;
        int32_t maxCardOptions = 0;
        uint8_t reserved = 0;
        uint32_t flags = 0;  ///< `kUnlocked`, `kNoBoosts`.
        RoomType roomStyle{};
        int32_t collectId = 0;

        void fields(auto& io)
        {
            io(roomId, themeResId, miniGameId, unlockLevel, playerNum, coinRewardMin, coinRewardMax, cashRewardMin,
               cashRewardMax, expReward, maxCardOptions, reserved, flags, roomStyle, collectId);
        }
    };

    uint64_t unused = 0;
    std::vector<_ST_ROOM_INFO> rooms;

    void fields(auto& io) { io(unused, wire::list<uint32_t>(rooms)); }
};

/// Asks how many play in some rooms.
struct MsgRoomPlayNumREQ final : ServerMsg<MsgRoomPlayNumREQ, 1031> {
    uint64_t unused = 0;
    std::vector<uint8_t> roomIds;  ///< Only the low 8 bits of each.

    void fields(auto& io) { io(unused, wire::list<uint8_t>(roomIds)); }
};

/// How many do.
struct MsgRoomPlayNumACK final : ServerMsg<MsgRoomPlayNumACK, 1032> {
    struct _ST_ROOMPLAYNUM {
        uint8_t roomId = 0;
        uint16_t players = 0;

        void fields(auto& io) { io(roomId, players); }
    };

    uint64_t unused = 0;
    std::vector<_ST_ROOMPLAYNUM> counts;

    void fields(auto& io) { io(unused, wire::list<uint8_t>(counts)); }
};

/// A room has been unlocked, or locked.
struct MsgUnlockUpdate final : ServerMsg<MsgUnlockUpdate, 1045> {
    uint64_t unused1 = 0;
    uint8_t unused2 = 0;
    uint8_t unlocked = 0;
    int32_t roomId = 0;

    void fields(auto& io) { io(unused1, unused2, unlocked, roomId); }
};

/// Which page of the lobby the player has turned to. It has no answer.
struct MsgUiSwitch final : ServerMsg<MsgUiSwitch, 1119> {
    enum class Page : uint8_t {
        Bingo = 1,
        Slots = 2,
    };

    Page page{};

    void fields(auto& io) { io(page); }
};

/// What the daily reward pays, and when.
struct MsgLoginRewardInfo final : ServerMsg<MsgLoginRewardInfo, 1051> {
    int32_t unused = 0;
    int32_t normalReward = 0;
    int32_t starReward = 0;  ///< The extra for star members.
    int32_t collectionReward = 0;
    int32_t elapsedSeconds = 0;  ///< Of the day's wait; 0 when the reward is ready.

    void fields(auto& io) { io(unused, normalReward, starReward, collectionReward, elapsedSeconds); }
};

/// Collects the daily reward.
struct MsgLoginRewardReq final : ServerMsg<MsgLoginRewardReq, 1052> {};

/// Whether it was collected.
struct MsgLoginRewardAck final : ServerMsg<MsgLoginRewardAck, 1053> {
    int32_t result = 0;  ///< 0 collected.

    void fields(auto& io) { io(result); }
};

/// The state of the seven-day wheel.
struct Msg7DayRewardInit final : ServerMsg<Msg7DayRewardInit, 1054> {
    uint8_t firstLoginToday = 0;  ///< 1 for yes.
    uint8_t currentDay = 1;       ///< 1 to 7; any other value ends the message.
    uint8_t spinsLeft = 0;
    uint8_t starSpins = 0;
    uint8_t maxSchedule = 0;
    uint8_t schedule = 0;
    int32_t elapsedSeconds = 0;  ///< Since the day began.
    std::vector<int32_t> spinsPerDay;
    std::vector<int32_t> wheelValues;

    void fields(auto& io)
    {
        io(firstLoginToday, currentDay);
        if (currentDay < 1 || currentDay > 7)
            return;
        auto dayCount = wire::count<uint8_t>(spinsPerDay);
        auto valueCount = wire::count<uint8_t>(wheelValues);
        io(spinsLeft, starSpins, maxSchedule, schedule, elapsedSeconds);
        io(dayCount, valueCount, wire::items(dayCount), wire::items(valueCount));
    }
};

/// Spins the wheel.
struct Msg7DayRewardSpinReq final : ServerMsg<Msg7DayRewardSpinReq, 1055> {
    uint8_t day = 0;

    void fields(auto& io) { io(day); }
};

/// Where the wheel stops.
struct Msg7DayRewardSpinAck final : ServerMsg<Msg7DayRewardSpinAck, 1056> {
    uint8_t result = 2;  ///< 0 spun; any other value ends the message.
    uint8_t spinsLeft = 0;
    uint8_t spinIndex = 0;  ///< The position on the wheel.
    int32_t bonus = 0;
    uint8_t maxSchedule = 0;
    uint8_t schedule = 0;
    int32_t elapsedSeconds = 0;  ///< Since the day began.

    void fields(auto& io)
    {
        io(result);
        if (result == 0)
            io(spinsLeft, spinIndex, bonus, maxSchedule, schedule, elapsedSeconds);
    }
};

/// Collects the reward of a full schedule.
struct Msg7DayRewardScheduleReq final : ServerMsg<Msg7DayRewardScheduleReq, 1057> {};

/// That reward.
struct Msg7DayRewardScheduleAck final : ServerMsg<Msg7DayRewardScheduleAck, 1058> {
    uint8_t result = 0;      ///< 0 collected.
    uint8_t rewardType = 1;  ///< 1 coins, 2 cash, 3 a boost.
    int32_t rewardId = 0;
    int32_t rewardCount = 0;
    uint8_t maxSchedule = 0;
    uint8_t schedule = 0;

    void fields(auto& io) { io(result, rewardType, rewardId, rewardCount, maxSchedule, schedule); }
};
