/*
 * Holds compile-time names and two switches that choose among them, with no state to set up.
 * Everything here points to string literals, so results stay valid for the whole run and are never
 * freed. Several names share one piece, so the text alone does not tell which name it came from.
 */
#pragma once

#include <cstdint>

/// The names of image pieces that several screens share. A name with "%d" or "%02d" is a format for one number.
struct PieceInfoID {
    static constexpr const char* ICON_LOADING = "bingo_loading_picture";
    static constexpr const char* ICON_CASH = "formal_icon_b02";
    static constexpr const char* ICON_DIAMON = "formal_icon_b39";
    static constexpr const char* ICON_CASH_BIG = "formal_icon_a98";
    static constexpr const char* ICON_COIN = "formal_icon_a45";
    static constexpr const char* ICON_RUBY = "formal_icon_h42";
    static constexpr const char* ICON_COIN_PROP = "formal_icon_a93";
    static constexpr const char* ICON_EXP = "formal_icon_a16";
    static constexpr const char* ICON_DOUBLE_EXP = "formal_icon_a94";
    static constexpr const char* ICON_N_BINGO_REWARD = "formal_icon_a95";
    static constexpr const char* ICON_PROP_CD_DEC = "formal_icon_a44";
    static constexpr const char* ICON_BOX = "formal_icon_b33";
    static constexpr const char* ICON_7 = "formal_icon_b32";
    // The same piece as ICON_GENERAL_PROP, written out twice, so a new image for both means
    // changing both.
    static constexpr const char* ICON_RANDOM_PROP = "formal_icon_a40";
    // The number is padded to two digits: theme 7 gives "theme07_icon_large".
    static constexpr const char* ICON_THEME_LARGE = "theme%02d_icon_large";
    static constexpr const char* ICON_THEME = "theme%02d_icon";
    static constexpr const char* ICON_GENERAL_PROP = "formal_icon_a40";
    static constexpr const char* ICON_SPIDER = "label_n04";
    static constexpr const char* ICON_COBWEB = "label_n05";
    static constexpr const char* ICON_FIRE = "label_n06";
    static constexpr const char* ICON_BALL_SPECIAL = "bingo_special_ball%02d";
    // No padding here or in the next name, unlike ICON_THEME: theme 7 gives "theme7_icon06", not
    // "theme07_icon06".
    static constexpr const char* ICON_LOTTERY_COMMON_NUM_BG = "theme%d_icon06";
    static constexpr const char* ICON_LOTTERY_NUM_BG = "theme%d_gridBg";
    static constexpr const char* ICON_MARK_SUCC = "formal_icon_a70";
    static constexpr const char* ICON_MARK_ERROR = "formal_icon_a71";
    // A complete name, while RANK_ICON below needs a number: 3 gives "formal_icon_rank_03".
    static constexpr const char* RANK_NORMAL = "formal_icon_rank_normal";
    static constexpr const char* RANK_ICON = "formal_icon_rank_%02d";
    // With 1 or 3 this yields the same pieces that the ACHIEVEMENT names spell out, so renaming
    // the family means changing those too.
    static constexpr const char* EARN_COIN_TYPE_LOGO = "icon_earn_coin_task_%d";
    static constexpr const char* ICON_CASH_RECHARGE = "formal_icon_cash_%02d";
    static constexpr const char* RANK_TYPE_BINGO = "formal_icon_b14";
    static constexpr const char* RANK_DOWN = "formal_icon_a990";
    static constexpr const char* RANK_RISING = "formal_icon_a97";
    static constexpr const char* UNLOCK_SLOT_ID = "slots_lobby_icon%02d";
    static constexpr const char* UNLOCK_BINGO_ID = "theme%02d_title";
    // The five achievements share two pieces: power-up and bingo use one, the other three use this
    // one.
    static constexpr const char* ACHIEVEMENT_LEVEL = "icon_earn_coin_task_1";
    static constexpr const char* ACHIEVEMENT_POWER_UP = "icon_earn_coin_task_3";
    static constexpr const char* ACHIEVEMENT_BINGO = "icon_earn_coin_task_3";
    static constexpr const char* ACHIEVEMENT_ROUND_PLAYED = "icon_earn_coin_task_1";
    static constexpr const char* ACHIEVEMENT_BOOST = "icon_earn_coin_task_1";
    static constexpr const char* DEFAULT_MODAL_SCREEN_BGSTYLE = "ngs_bingo_border_mask0";
    static constexpr const char* DEFAULT_PIC_ID = "icon_avatar_a2";
    static constexpr const char* DEFAULT_AVATAR_ID = "icon_avatar_a1";
    static constexpr const char* ICON_JACKPOT_TICKET = "formal_icon_h39";
    static constexpr const char* ROOM_FLAG_TREASURE = "icon_ingame_a009";
    static constexpr const char* ROOM_FLAT_EASTER = "icon_ingame_a0180";
    static constexpr const char* REWARD_JACKPOT_BOX_ICON = "formal_icon_h53";
    static constexpr const char* REWARD_OPEN_BOX_ICON = "formal_icon_b30";
    static constexpr const char* ICON_FLAG_PLUS = "formal_icon_h57";
    static constexpr const char* ICON_FLAG_EQUAL_SIGN = "formal_icon_h56";

    /// The icon of a reward type (1 coins, 2 cash, 3 experience, 4 a random boost); empty for any other.
    static constexpr const char* getRewardIcon(int32_t type)
    {
        // An unknown type yields an empty string and not null, so the result can be read as text
        // without a null check.
        switch (type) {
        case 1: return ICON_COIN;
        case 2: return ICON_CASH;
        case 3: return ICON_EXP;
        case 4: return ICON_RANDOM_PROP;
        default: return "";
        }
    }

    /// The icon of what a leaderboard counts (0 bingos, 1 coins, 2 experience); empty for any other.
    static constexpr const char* getRankTypeIcon(int32_t type)
    {
        // These numbers are not the reward types, though both are plain int32_t and the compiler
        // will not catch a mix-up: 2 is experience here but cash in getRewardIcon, and 0 is valid
        // only here.
        switch (type) {
        case 0: return RANK_TYPE_BINGO;
        // Shared with getRewardIcon, so changing ICON_COIN changes rewards and leaderboards alike.
        case 1: return ICON_COIN;
        case 2: return ICON_EXP;
        default: return "";
        }
    }
};
