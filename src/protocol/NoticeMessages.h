#pragma once

#include "protocol/BasicMsg.h"

// The server's general notices, and the client's analytics records and game-master commands.

/// A game-master command. Its first 64 bytes are sent; a reader takes 63 at most.
struct MsgGMCmd final : ServerMsg<MsgGMCmd, 2> {
    std::string command;

    void fields(auto& io) { io(wire::FixedText{.text = command, .size = 64, .maxRead = 63}); }
};

/// An analytics record. It has no answer.
struct MsgLog final : ServerMsg<MsgLog, 1070> {
    /// The feature that the record is about.
    enum class EVENT_TYPE : uint8_t {
        EnterRoom = 1,
        BindAccount = 2,
        MiniGame = 3,
        NewbieGuide = 4,
        FreeStar = 5,
        BuyCards = 6,
        UseBoost = 7,
        Bingo = 8,
        CardReward = 9,
        RoundFlow = 10,
        RubyShop = 100,
    };

    EVENT_TYPE eventType{};
    uint32_t loginPlatform = 0;
    uint32_t step = 0;
    uint8_t detail1 = 0;
    uint32_t detail2 = 0;
    uint8_t detail3 = 0;

    void fields(auto& io) { io(eventType, loginPlatform, step, detail1, detail2, detail3); }
};

/// The account has logged in somewhere else.
struct MsgUserLoginOtherPlace final : ServerMsg<MsgUserLoginOtherPlace, 1006> {};

/// The account is frozen.
struct MsgAccountFreeze final : ServerMsg<MsgAccountFreeze, 1013> {};

/// The player's first login, for the host.
struct MsgNotifyFirstLogin final : ServerMsg<MsgNotifyFirstLogin, 1009> {
    int32_t value = 0;

    void fields(auto& io) { io(value); }
};

/// On how many days the player has logged in, for the host.
struct MsgLoginDay final : ServerMsg<MsgLoginDay, 1122> {
    int32_t loginDays = 0;

    void fields(auto& io) { io(loginDays); }
};

/// A store purchase has been credited.
struct MsgChargeNotify final : ServerMsg<MsgChargeNotify, 1059> {
    int32_t unused = 0;
    int32_t amount = 0;
    int32_t bonus = 0;  ///< Below 1 when there is none.

    void fields(auto& io) { io(unused, amount, bonus); }
};

/// Asks for the notices since a time.
struct MsgQueryNotice final : ServerMsg<MsgQueryNotice, 1069> {
    uint32_t lastReadTime = 0;

    void fields(auto& io) { io(lastReadTime); }
};

/// Texts for the notice bar. It also comes unasked.
struct MsgNotice final : ServerMsg<MsgNotice, 1068> {
    struct _ST_NOTICE {
        std::array<uint32_t, 2> unused1{};
        std::string text;
        std::array<uint32_t, 2> unused2{};

        void fields(auto& io) { io(unused1, text, unused2); }
    };

    std::vector<_ST_NOTICE> notices;

    void fields(auto& io) { io(wire::list<uint32_t>(notices)); }
};

/// Not sent by the game.
struct MsgActivityPopupReq final : ServerMsg<MsgActivityPopupReq, 1159> {};

/// The activities that the pop-up advertises. It comes unasked.
struct MsgActivityPopupAck final : ServerMsg<MsgActivityPopupAck, 1160> {
    struct _ITEM {
        int32_t activityId = 0;
        std::array<std::string, 5> texts{};  ///< Not read.
        std::array<int32_t, 2> unused{};
        int32_t goTarget = 0;  ///< 0 no button; 1 to 10 a screen or a room; otherwise "update the game".

        void fields(auto& io) { io(activityId, texts, unused, goTarget); }
    };

    std::vector<_ITEM> activities;

    void fields(auto& io) { io(wire::list<uint32_t>(activities)); }
};

/// Which features the player has unlocked.
struct MsgSlotUnlockInfoUp final : ServerMsg<MsgSlotUnlockInfoUp, 2004> {
    struct _ST_UNLOCK {
        uint8_t featureType = 0;
        uint8_t unlocked = 0;
        int32_t unlockLevel = 0;

        void fields(auto& io) { io(featureType, unlocked, unlockLevel); }
    };

    std::vector<_ST_UNLOCK> features;

    void fields(auto& io) { io(wire::list<uint16_t>(features)); }
};

/// Something was given to the player to make amends.
struct MsgPayBackNote final : ServerMsg<MsgPayBackNote, 2036> {
    enum class Kind : int32_t {
        Coins = 1,
        Gems = 2,
        Boost = 3,
        StarTime = 4,
    };

    Kind kind{};
    int32_t amount = 0;  ///< Seconds for `StarTime`.
    int32_t boostId = 0;

    void fields(auto& io) { io(kind, amount, boostId); }
};
