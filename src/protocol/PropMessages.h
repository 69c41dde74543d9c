#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/CardPos.h"

// Boosts, which are counted and fired during a round, and power-ups, which have only levels.

/// The ways to buy boosts.
struct MsgPropConfig final : ServerMsg<MsgPropConfig, 1033> {
    struct _ST_BUY_WAY {
        int32_t wayId = 0;
        int32_t coinPrice = 0;
        int32_t cashPrice = 0;  ///< When not 0, the way costs this instead of coins.

        void fields(auto& io) { io(wayId, coinPrice, cashPrice); }
    };

    std::vector<_ST_BUY_WAY> buyWays;

    void fields(auto& io) { io(wire::list<uint16_t>(buyWays)); }
};

/// The player's boosts.
struct MsgPropDataInit final : ServerMsg<MsgPropDataInit, 1034> {
    struct _ST_ITEM {
        int32_t boostId = 0;
        int16_t count = 0;
        int16_t level = 0;
        int32_t upgradeCost = 0;          ///< In coins.
        int16_t requiredLevel = 0;        ///< The player level that the next upgrade needs.
        std::array<int32_t, 3> values{};  ///< The strength of its effect; 0 is not shown.

        void fields(auto& io) { io(boostId, count, level, upgradeCost, requiredLevel, values); }
    };

    uint64_t unused = 0;
    int32_t nextUpgradeId = 0;  ///< The boost whose upgrade is offered next.
    std::vector<_ST_ITEM> boosts;

    void fields(auto& io) { io(unused, nextUpgradeId, wire::list<uint16_t>(boosts)); }
};

/// The count of a boost has changed.
struct MsgPropDataUpdate final : ServerMsg<MsgPropDataUpdate, 1035> {
    uint8_t add = 0;  ///< 1 adds the count; anything else subtracts it.
    int32_t boostId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(add, boostId, count); }
};

/// Buys boosts.
struct MsgPropBuyReq final : ServerMsg<MsgPropBuyReq, 1036> {
    int16_t wayId = 0;

    void fields(auto& io) { io(wayId); }
};

/// Which boosts the purchase brought.
struct MsgPropBuyAck final : ServerMsg<MsgPropBuyAck, 1037> {
    uint8_t result = 0;  ///< 0 bought, 2 not enough cash, otherwise failed.
    int16_t wayId = 0;
    std::map<int32_t, int16_t> boosts;  ///< Boost id to count.

    void fields(auto& io) { io(result, wayId, wire::map<uint16_t, wire::Repeat::FirstWins>(boosts)); }
};

/// Fires the boost that is ready.
struct MsgPropTriggerReq final : ServerMsg<MsgPropTriggerReq, 1038> {};

/// Where the boost struck.
struct MsgPropTriggerAck final : ServerMsg<MsgPropTriggerAck, 1039> {
    using _ST_CARD_POS = ::_ST_CARD_POS;

    uint8_t result = 0;  ///< 0 fired.
    int16_t boostKind = 0;
    std::vector<_ST_CARD_POS> cells;

    void fields(auto& io) { io(result, boostKind, wire::list<uint16_t>(cells)); }
};

/// The boost effect on a cell has been collected.
struct MsgPropEventNotify final : ServerMsg<MsgPropEventNotify, 1040> {
    int16_t effect = 0;  ///< 2 coins, 3 a special reward.
    int16_t amount = 0;
    int16_t extra = 0;
    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;

    void fields(auto& io) { io(effect, amount, extra, card, row, column); }
};

/// The state of the charge gauge.
struct MsgPropTriggerProgress final : ServerMsg<MsgPropTriggerProgress, 1041> {
    enum class Kind : uint8_t {
        Ready = 1,
        Charging = 2,
        CoolingDown = 3,
    };

    Kind kind{};
    int32_t value = 0;    ///< Ready: the boost id. Charging: the charge so far. Cooling down: seconds.
    int32_t maximum = 0;  ///< Charging: the charge needed.

    void fields(auto& io) { io(kind, value, maximum); }
};

/// Upgrades a boost.
struct MsgPropUplevReq final : ServerMsg<MsgPropUplevReq, 1042> {
    int32_t boostId = 0;

    void fields(auto& io) { io(boostId); }
};

/// The boost after the upgrade.
struct MsgPropUplevAck final : ServerMsg<MsgPropUplevAck, 1043> {
    uint8_t result = 0;  ///< 0 upgraded.
    int32_t boostId = 0;
    int16_t level = 0;
    int32_t upgradeCost = 0;
    int16_t requiredLevel = 0;
    int32_t nextUpgradeId = 0;
    std::array<int32_t, 3> values{};

    void fields(auto& io) { io(result, boostId, level, upgradeCost, requiredLevel, nextUpgradeId, values); }
};

/// Upgrades a power-up.
struct MsgSpecialLevelUpReq final : ServerMsg<MsgSpecialLevelUpReq, 1073> {
    int32_t powerUpId = 1003;

    void fields(auto& io) { io(powerUpId); }
};

/// The power-up after the upgrade.
struct MsgSpecialLevelUpAck final : ServerMsg<MsgSpecialLevelUpAck, 1074> {
    int32_t powerUpId = 1003;
    int32_t result = 0;  ///< 0 upgraded.
    int32_t level = 0;
    int64_t upgradeCost = 0;
    int32_t requiredLevel = 0;
    int32_t nextUpgradeId = 0;
    std::array<int32_t, 2> values{};

    void fields(auto& io) { io(powerUpId, result, level, upgradeCost, requiredLevel, nextUpgradeId, values); }
};

/// The player's power-ups.
struct MsgSpecialConfig final : ServerMsg<MsgSpecialConfig, 1076> {
    struct _ST_SPECIAL_CONFIG {
        int32_t powerUpId = 0;
        int32_t level = 0;
        int64_t upgradeCost = 0;  ///< In coins.
        int32_t requiredLevel = 0;
        std::array<int32_t, 2> values{};  ///< The strength of its effect; 0 is not shown.

        void fields(auto& io) { io(powerUpId, level, upgradeCost, requiredLevel, values); }
    };

    int32_t nextUpgradeId = 0;  ///< The power-up whose upgrade is offered next.
    std::vector<_ST_SPECIAL_CONFIG> powerUps;

    void fields(auto& io) { io(nextUpgradeId, wire::list<uint32_t>(powerUps)); }
};

/// A power-up has put a reward on some cells.
struct MsgSpecialReward final : ServerMsg<MsgSpecialReward, 1075> {
    using _ST_CARD_POS = ::_ST_CARD_POS;

    int32_t type = 0;                 ///< 1 to 4; 4 is a treasure chest.
    int64_t amount = 0;               ///< The cell's value for type 2.
    int32_t value = 0;                ///< The cell's value for type 3.
    std::array<int32_t, 2> extras{};  ///< Handed on to the cell's effect.
    int32_t playEffect = 0;           ///< 0 only marks the cells.
    std::vector<_ST_CARD_POS> cells;

    void fields(auto& io) { io(type, amount, value, extras, playEffect, wire::list<uint32_t>(cells)); }
};

/// The player's free boost purchases.
struct MsgUpdateFreebuyTime final : ServerMsg<MsgUpdateFreebuyTime, 1123> {
    int32_t secondsToNextFreeBuy = 86400;
    int32_t freeBuys = 0;

    void fields(auto& io) { io(secondsToNextFreeBuy, freeBuys); }
};

/// Puts a boost effect back on a cell after a reconnection.
struct MsgMarkItemAck final : ServerMsg<MsgMarkItemAck, 1143> {
    int32_t card = 0;
    int32_t row = 0;
    int32_t column = 0;
    int16_t effect = 0;

    void fields(auto& io) { io(card, row, column, effect); }
};
