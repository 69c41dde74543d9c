/*
 * Describes messages purely as data: each fields list names the members in wire order, and
 * BasicMsg derives both reading and writing from it. The order of the names, the integer widths
 * and the width given to each list's count are therefore the layout itself, and changing one of
 * them shifts whatever follows. Messages without a fields list of their own have no body.
 */
#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

// Invitations and the slots' jackpots, events, tasks and meta game. A server may send these, so their layouts are
// known, but the game neither sends nor handles them, and gives their fields no meaning.

struct MsgInviteVerifyInfo final : ServerMsg<MsgInviteVerifyInfo, 1192> {
    std::vector<_ST_REWARD> rewards;

    // The count takes 32 bits. With Zeroed, a reward cut off by the end of the data is still
    // added, its unread fields at their defaults, and the list ends there.
    void fields(auto& io) { io(wire::list<uint32_t, wire::CutRecord::Zeroed>(rewards)); }
};

struct MsgInviteVerifyReq final : ServerMsg<MsgInviteVerifyReq, 1193> {
    std::string text;

    void fields(auto& io) { io(text); }
};

struct MsgInviteVerifyAck final : ServerMsg<MsgInviteVerifyAck, 1194> {
    uint32_t value = 0;

    void fields(auto& io) { io(value); }
};

struct MsgInviteGameInfo final : ServerMsg<MsgInviteGameInfo, 1195> {
    // An array has a fixed length and no count on the wire, so exactly four numbers come before
    // the text.
    std::array<uint32_t, 4> values{};
    std::string text;
    std::vector<_ST_REWARD> rewards;

    void fields(auto& io) { io(values, text, wire::list<uint32_t, wire::CutRecord::Zeroed>(rewards)); }
};

// Inherits the empty fields list of BasicMsg, so the id is all it carries.
struct MsgInviteGameGoReq final : ServerMsg<MsgInviteGameGoReq, 1196> {};

struct MsgInviteGameGoAck final : ServerMsg<MsgInviteGameGoAck, 1197> {
    uint32_t value = 0;

    void fields(auto& io) { io(value); }
};

struct MsgSlotJackpotUp final : ServerMsg<MsgSlotJackpotUp, 2006> {
    uint32_t value = 0;
    std::array<uint64_t, 2> amounts{};

    void fields(auto& io) { io(value, amounts); }
};

struct MsgSlotJackpotList final : ServerMsg<MsgSlotJackpotList, 2007> {
    struct ThemJackpot {
        uint32_t value = 0;
        uint64_t amount = 0;

        // Fields are read one by one, so the padding that a compiler may put between the 32-bit
        // value and the 64-bit amount is not part of the layout.
        void fields(auto& io) { io(value, amount); }
    };

    std::vector<ThemJackpot> jackpots;

    // A 16-bit count limits the list to 65535 records.
    void fields(auto& io) { io(wire::list<uint16_t>(jackpots)); }
};

struct MsgSlotEventDetail final : ServerMsg<MsgSlotEventDetail, 2020> {
    struct CEventNetData {
        uint32_t value = 0;
        uint8_t flag = 0;
        std::array<uint32_t, 5> values{};

        // One record is seven numbers: a 32-bit value, a single byte, then five more 32-bit
        // values.
        void fields(auto& io) { io(value, flag, values); }
    };

    std::vector<CEventNetData> events;

    void fields(auto& io) { io(wire::list<uint16_t>(events)); }
};

struct MsgSlotTask final : ServerMsg<MsgSlotTask, 2021> {
    struct CTaskNetData {
        std::array<uint32_t, 6> values{};
        uint64_t amount = 0;

        // The 64-bit amount comes last, after all six 32-bit values.
        void fields(auto& io) { io(values, amount); }
    };

    std::vector<CTaskNetData> tasks;

    void fields(auto& io) { io(wire::list<uint16_t>(tasks)); }
};

struct MsgSlotSyncTask final : ServerMsg<MsgSlotSyncTask, 2022> {
    std::array<uint32_t, 2> values{};
    uint8_t flag = 0;

    void fields(auto& io) { io(values, flag); }
};

// A record without an id of its own, carried in the lists of both MsgSlotMetaSelBetAck and
// MsgSlotMetaPlayAck. Changing its fields changes the layout of both messages.
struct MetaIcon {
    std::array<uint32_t, 2> values{};
    uint8_t flag = 0;

    void fields(auto& io) { io(values, flag); }
};

struct MsgSlotMetaRewardInfo final : ServerMsg<MsgSlotMetaRewardInfo, 2025> {
    std::array<uint32_t, 2> values{};
    std::array<uint64_t, 2> amounts{};
    uint8_t flag = 0;
    uint32_t value = 0;
    std::array<uint32_t, 3> rewards{};

    // The single flag byte sits between the 64-bit amounts and the 32-bit value, so the numbers
    // after it are not aligned in the stream.
    void fields(auto& io) { io(values, amounts, flag, value, rewards); }
};

struct MsgSlotMetaSelBetReq final : ServerMsg<MsgSlotMetaSelBetReq, 2026> {
    uint32_t value = 0;

    void fields(auto& io) { io(value); }
};

struct MsgSlotMetaSelBetAck final : ServerMsg<MsgSlotMetaSelBetAck, 2027> {
    std::array<uint32_t, 6> values{};
    std::vector<MetaIcon> icons;

    // The six values have no count in front; the 16-bit count belongs to the icons alone.
    void fields(auto& io) { io(values, wire::list<uint16_t>(icons)); }
};

struct MsgSlotMetaPlayReq final : ServerMsg<MsgSlotMetaPlayReq, 2028> {};

struct MsgSlotMetaPlayAck final : ServerMsg<MsgSlotMetaPlayAck, 2029> {
    std::array<uint8_t, 2> flags{};
    std::array<uint32_t, 3> values{};
    // Plain fields that do not give the length of icons, which has a 16-bit count of its own after
    // them.
    std::array<uint16_t, 2> counts{};
    std::vector<MetaIcon> icons;

    void fields(auto& io) { io(flags, values, counts, wire::list<uint16_t>(icons)); }
};

struct MsgSlotMetaResetReq final : ServerMsg<MsgSlotMetaResetReq, 2030> {
    uint32_t value = 0;

    void fields(auto& io) { io(value); }
};

struct MsgSlotMetaResetAck final : ServerMsg<MsgSlotMetaResetAck, 2031> {
    uint8_t flag = 0;
    std::array<uint32_t, 3> values{};

    void fields(auto& io) { io(flag, values); }
};

struct MsgSlotMetaEndReq final : ServerMsg<MsgSlotMetaEndReq, 2032> {
    uint32_t value = 0;

    void fields(auto& io) { io(value); }
};

struct MsgSlotMetaEndAck final : ServerMsg<MsgSlotMetaEndAck, 2033> {
    uint8_t flag = 0;
    uint64_t amount = 0;
    std::array<uint32_t, 3> values{};

    // Differs from MsgSlotMetaResetAck by the 64-bit amount between the flag and the three values.
    void fields(auto& io) { io(flag, amount, values); }
};
