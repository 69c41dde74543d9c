#pragma once

#include "protocol/BasicMsg.h"

// The sets of pieces that bingo rounds hand out. A set's id is that of its room.

/// The pieces that the player owns.
struct MsgCollectionData final : ServerMsg<MsgCollectionData, 1079> {
    struct _ST_COLLECTION {
        int16_t pieceId = 0;
        uint8_t count = 0;

        void fields(auto& io) { io(pieceId, count); }
    };

    uint64_t unused = 0;
    std::vector<_ST_COLLECTION> pieces;

    void fields(auto& io) { io(unused, wire::list<uint16_t>(pieces)); }
};

/// The count of a piece has changed.
struct MsgCollectionUpdate final : ServerMsg<MsgCollectionUpdate, 1080> {
    uint8_t add = 0;  ///< 1 adds the count; anything else subtracts it.
    int16_t pieceId = 0;
    uint8_t count = 0;

    void fields(auto& io) { io(add, pieceId, count); }
};

/// The current set of each room.
struct MsgCollectionInfo final : ServerMsg<MsgCollectionInfo, 1081> {
    struct _ST_INFO {
        uint8_t claimed = 0;  ///< Whether its reward has been collected.
        int32_t collectionId = 0;
        uint8_t setNumber = 0;
        uint8_t setCount = 0;  ///< How many sets the room has.
        uint16_t dailyGems = 0;
        std::vector<int32_t> pieceIds;

        void fields(auto& io)
        {
            io(claimed, collectionId, setNumber, setCount, dailyGems, wire::list<uint8_t>(pieceIds));
        }
    };

    std::vector<_ST_INFO> sets;

    void fields(auto& io) { io(wire::list<uint8_t>(sets)); }
};

/// Collects the reward of a complete set.
struct MsgCollectionRewardReq final : ServerMsg<MsgCollectionRewardReq, 1082> {
    int32_t collectionId = 0;

    void fields(auto& io) { io(collectionId); }
};

/// Whether it was collected.
struct MsgCollectionRewardAck final : ServerMsg<MsgCollectionRewardAck, 1083> {
    uint8_t result = 0;  ///< 1 collected.
    int32_t collectionId = 0;

    void fields(auto& io) { io(result, collectionId); }
};

/// What each set pays.
struct MsgCollectionRewardInfo final : ServerMsg<MsgCollectionRewardInfo, 1084> {
    struct stRewardInfo {
        uint8_t type = 0;  ///< 1 coins, 2 gems, 3 experience, 4 a boost.
        int32_t amount = 0;
        int32_t boostId = 0;

        void fields(auto& io) { io(type, amount, boostId); }
    };

    std::map<int32_t, std::vector<stRewardInfo>> rewards;  ///< By collection id.

    void fields(auto& io) { io(wire::map<uint8_t, wire::Repeat::Appends>(rewards)); }
};
