#pragma once

#include "protocol/BasicMsg.h"
#include "protocol/Reward.h"

// The red-gem adventure, a board of 21 squares, and its ruby shop.

/// Asks for `MsgRubyInfoAck`.
struct MsgRubyInfoReq final : ServerMsg<MsgRubyInfoReq, 1170> {};

/// The board and the player's place on it.
struct MsgRubyInfoAck final : ServerMsg<MsgRubyInfoAck, 1171> {
    int32_t freePlays = 0;
    int32_t coinCost = 0;  ///< A paid play costs both amounts.
    int32_t cashCost = 0;
    int32_t rubies = 0;
    int32_t playsUsed = 0;
    int32_t started = 0;            ///< Not 0 while a play is under way.
    int32_t position = 0;           ///< 0 the start, 1 to 21 the squares, beyond that the sea.
    std::vector<_ST_REWARD> board;  ///< The reward of each square.

    void fields(auto& io)
    {
        io(freePlays, coinCost, cashCost, rubies, playsUsed, started, position,
           wire::list<uint32_t, wire::CutRecord::RepeatsPrevious>(board));
    }
};

/// Begins a play, free or paid.
struct MsgRubyStartReq final : ServerMsg<MsgRubyStartReq, 1172> {};

/// Ends the play and collects.
struct MsgRubyEndReq final : ServerMsg<MsgRubyEndReq, 1173> {};

/// Throws the die.
struct MsgRubyGoReq final : ServerMsg<MsgRubyGoReq, 1174> {};

/// The throw.
struct MsgRubyGoAck final : ServerMsg<MsgRubyGoAck, 1175> {
    int32_t steps = 0;
    std::vector<_ST_REWARD> rewards;  ///< Not read.

    void fields(auto& io) { io(steps, wire::list<uint32_t, wire::CutRecord::RepeatsPrevious>(rewards)); }
};

/// An offer of the ruby shop.
struct _RubyShopItem {
    _ST_REWARD reward;
    int32_t price = 0;  ///< In rubies.

    void fields(auto& io) { io(reward, price); }
};

/// Asks for `MsgRubyShopInfo`.
struct MsgRubyShopQuery final : ServerMsg<MsgRubyShopQuery, 1176> {};

/// The shop's offers.
struct MsgRubyShopInfo final : ServerMsg<MsgRubyShopInfo, 1177> {
    int32_t refreshSeconds = 0;   ///< Until they renew.
    int32_t refreshCoinCost = 0;  ///< Renewing them sooner costs both amounts.
    int32_t refreshCashCost = 0;
    uint32_t boughtMask = 0;           ///< Bit i: offer i has been bought.
    std::vector<_RubyShopItem> items;  ///< Three are expected.

    void fields(auto& io)
    {
        io(refreshSeconds, refreshCoinCost, refreshCashCost, boughtMask, wire::list<uint32_t>(items));
    }
};

/// Pays for new offers.
struct MsgRubyShopRefresh final : ServerMsg<MsgRubyShopRefresh, 1178> {};

/// Buys an offer.
struct MsgRubyShopBuy final : ServerMsg<MsgRubyShopBuy, 1179> {
    int32_t index = 0;

    void fields(auto& io) { io(index); }
};

/// The player's rubies.
struct MsgRubyUpdate final : ServerMsg<MsgRubyUpdate, 1180> {
    int32_t rubies = 0;

    void fields(auto& io) { io(rubies); }
};
