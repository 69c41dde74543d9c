#pragma once

#include <cstdint>

/// What a task asks for, which also decides where its "go" button leads.
enum class TaskType : uint8_t {
    None = 0,
    PlayInRoom = 1,  ///< The target is the room's id.

    // Achievements: their completion is announced.
    ReachLevel = 2,
    UpgradeBoosts = 3,
    UpgradePowerUps = 4,
    WinBingos = 5,
    PlayRounds = 6,

    UseBoosts = 7,
    BuyBoosts = 8,
    DaubNumbers = 9,
    MakePurchases = 10,
    BuyGems = 11,
    SpinReels = 12,
    WinCoinsAtBingo = 13,
    BuyCards = 14,
    ComeOnDays = 15,   ///< No place to go to.
    CollectSets = 16,  ///< No place to go to.
    WinCoinsAtSlots = 17,
    WinFirstBingos = 18,  ///< This and the types up to `LastCounted` are done in a bingo room.
    LastCounted = 22,

    RateGame = 25,  ///< The client reports this and the next.
    SetHeadIcon = 26,
    BindAccount = 27,
    SpinGemsTree = 28,
    JoinStar = 29,
    LastKnown = JoinStar,

    OfferWall = 127,  ///< The client adds this one itself.
};
