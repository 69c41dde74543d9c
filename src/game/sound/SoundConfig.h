/*
 * Maps the name of a sound type to the file to play and how to play it. Tables form a chain:
 * readConfigFromFile fills one table, and getSoundInfo searches it and then its parents, so a
 * theme needs to define only what differs from the base. Entries are added but never replaced or
 * removed, so a pointer from getSoundInfo stays valid as long as the table that holds the entry.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// What one sound type plays.
struct SoundInfo {
    // Repeats the key under which the entry is stored, so that an entry passed on alone still
    // tells its type.
    std::string type;
    // The folder given to readConfigFromFile comes first: "theme" and "spin.mp3" give
    // "theme/spin.mp3".
    std::string file;  ///< Relative path; empty for a type that is defined as silence.
    // The theme of the table that defines the entry, not of the one that was asked. A table for
    // theme 3 that falls back on a base table for theme 0 returns an entry with 0 here.
    int32_t themeId = 0;
    // Comes from the "isBgm" attribute, where any number but 0 means true. The prefix of the
    // type's name plays no part in it.
    bool isBgm = false;
    // Read in the same way from the "loop" attribute, independently of `isBgm`, so an effect may
    // loop and music may play just once.
    bool loop = false;
};

/// A table from sound type to file, read from "SoundConfig.xml" files. A theme's table falls back on the base one.
///
/// The constants are the types that the code asks for; a file may define more.
class SoundConfig {
public:
    // Apart from the two formats at the end, the text of each constant equals its name. This one
    // gets no special treatment in the lookup: it yields null unless a file defines it.
    static constexpr const char* SFX_NULL = "SFX_NULL";
    static constexpr const char* BGM_INGAME_FREE_SPIN = "BGM_INGAME_FREE_SPIN";
    // Keys are compared letter for letter, so a file has to use exactly this spelling. Changing it
    // here alone would make the lookup miss the entry.
    static constexpr const char* BGM_INGAME_IDDLE = "BGM_INGAME_IDDLE";
    static constexpr const char* BGM_INGAME_SPIN = "BGM_INGAME_SPIN";
    static constexpr const char* BGM_LOADING = "BGM_LOADING";
    static constexpr const char* BGM_LOBBY = "BGM_LOBBY";
    static constexpr const char* BGM_MINI_GAME = "BGM_MINI_GAME";
    static constexpr const char* BGM_ROOM = "BGM_ROOM";
    static constexpr const char* BGM_WIN_SUMMARY = "BGM_WIN_SUMMARY";
    static constexpr const char* SFX_ACTIVE_BOOST_COINS = "SFX_ACTIVE_BOOST_COINS";
    static constexpr const char* SFX_ACTIVE_BOOST_EXP_PAYOUT = "SFX_ACTIVE_BOOST_EXP_PAYOUT";
    static constexpr const char* SFX_ADD_PROGRESS = "SFX_ADD_PROGRESS";
    static constexpr const char* SFX_BADBINGO = "SFX_BADBINGO";
    static constexpr const char* SFX_BIG_WIN = "SFX_BIG_WIN";
    static constexpr const char* SFX_BINGO = "SFX_BINGO";
    // The plain type and the numbered ones are separate keys. A missing SFX_BONUS_ICON_3 falls
    // back on the parent's SFX_BONUS_ICON_3, never on this one.
    static constexpr const char* SFX_BONUS_ICON = "SFX_BONUS_ICON";
    static constexpr const char* SFX_BONUS_ICON_1 = "SFX_BONUS_ICON_1";
    static constexpr const char* SFX_BONUS_ICON_2 = "SFX_BONUS_ICON_2";
    static constexpr const char* SFX_BONUS_ICON_3 = "SFX_BONUS_ICON_3";
    static constexpr const char* SFX_BONUS_ICON_4 = "SFX_BONUS_ICON_4";
    static constexpr const char* SFX_BONUS_ICON_5 = "SFX_BONUS_ICON_5";
    static constexpr const char* SFX_BTN_AUTO_SPIN = "SFX_BTN_AUTO_SPIN";
    static constexpr const char* SFX_BTN_MAX_LINE = "SFX_BTN_MAX_LINE";
    static constexpr const char* SFX_BTN_RETURN_LOBBY = "SFX_BTN_RETURN_LOBBY";
    static constexpr const char* SFX_BTN_SETTING = "SFX_BTN_SETTING";
    static constexpr const char* SFX_BTN_STOP = "SFX_BTN_STOP";
    static constexpr const char* SFX_BUY_CARD = "SFX_BUY_CARD";
    static constexpr const char* SFX_CLICK_BET = "SFX_CLICK_BET";
    static constexpr const char* SFX_CLICK_LINE = "SFX_CLICK_LINE";
    static constexpr const char* SFX_CLICK_PAYTABLE = "SFX_CLICK_PAYTABLE";
    static constexpr const char* SFX_CLICK_SPIN = "SFX_CLICK_SPIN";
    static constexpr const char* SFX_CLOSE_WND = "SFX_CLOSE_WND";
    static constexpr const char* SFX_COINS_ENLARGE = "SFX_COINS_ENLARGE";
    static constexpr const char* SFX_COINS_FLY = "SFX_COINS_FLY";
    static constexpr const char* SFX_COMMON_CLICK = "SFX_COMMON_CLICK";
    static constexpr const char* SFX_COUNT_DOWN = "SFX_COUNT_DOWN";
    static constexpr const char* SFX_CUT_SCENE = "SFX_CUT_SCENE";
    static constexpr const char* SFX_ENTER_GAME = "SFX_ENTER_GAME";
    static constexpr const char* SFX_ENTER_ROOM = "SFX_ENTER_ROOM";
    static constexpr const char* SFX_FREE_SPIN_OPEN = "SFX_FREE_SPIN_OPEN";
    static constexpr const char* SFX_GAIN_ACHIEVEMENT = "SFX_GAIN_ACHIEVEMENT";
    static constexpr const char* SFX_GET_REWARD = "SFX_GET_REWARD";
    static constexpr const char* SFX_GO = "SFX_GO";
    static constexpr const char* SFX_HIGH_RATE_LIGHT = "SFX_HIGH_RATE_LIGHT";
    static constexpr const char* SFX_LEVEL_UP = "SFX_LEVEL_UP";
    // As with the other keys, this spelling has to match the "soundType" in the files.
    static constexpr const char* SFX_MAKR_ERROR = "SFX_MAKR_ERROR";
    static constexpr const char* SFX_MARK_CARD = "SFX_MARK_CARD";
    static constexpr const char* SFX_MEGA_WIN = "SFX_MEGA_WIN";
    static constexpr const char* SFX_MENU_AUTO_SPIN = "SFX_MENU_AUTO_SPIN";
    static constexpr const char* SFX_NORMAL_WIN = "SFX_NORMAL_WIN";
    static constexpr const char* SFX_OPEN_WND = "SFX_OPEN_WND";
    static constexpr const char* SFX_OUTLINE_SCAN = "SFX_OUTLINE_SCAN";
    static constexpr const char* SFX_PROGRESS_FULL = "SFX_PROGRESS_FULL";
    static constexpr const char* SFX_RANK_CHANGE_PER20_VOLUME = "SFX_RANK_CHANGE_PER20_VOLUME";
    static constexpr const char* SFX_RANK_CHANGE_PER60_VOLUME = "SFX_RANK_CHANGE_PER60_VOLUME";
    static constexpr const char* SFX_READY = "SFX_READY";
    static constexpr const char* SFX_ROCKET = "SFX_ROCKET";
    static constexpr const char* SFX_ROUND_OVER = "SFX_ROUND_OVER";
    static constexpr const char* SFX_ROUND_SUMMARY = "SFX_ROUND_SUMMARY";
    static constexpr const char* SFX_SCAN_LINE = "SFX_SCAN_LINE";
    static constexpr const char* SFX_SCATTER_ICON = "SFX_SCATTER_ICON";
    static constexpr const char* SFX_SELECT_ROOM = "SFX_SELECT_ROOM";
    static constexpr const char* SFX_SLIDE_CARD = "SFX_SLIDE_CARD";
    static constexpr const char* SFX_SLIDE_LEVEL_INFO = "SFX_SLIDE_LEVEL_INFO";
    static constexpr const char* SFX_SPIN_7_DAY = "SFX_SPIN_7_DAY";
    static constexpr const char* SFX_SPIN_END = "SFX_SPIN_END";
    static constexpr const char* SFX_START_GAME = "SFX_START_GAME";
    static constexpr const char* SFX_SUPER_BIG_WIN = "SFX_SUPER_BIG_WIN";
    static constexpr const char* SFX_SWITCH_MODE = "SFX_SWITCH_MODE";
    static constexpr const char* SFX_TRIGGER_BONUS = "SFX_TRIGGER_BONUS";
    static constexpr const char* SFX_USE_BOOST_AUTO_MARK = "SFX_USE_BOOST_AUTO_MARK";
    static constexpr const char* SFX_USE_BOOST_BINGO = "SFX_USE_BOOST_BINGO";
    static constexpr const char* SFX_USE_BOOST_COIN = "SFX_USE_BOOST_COIN";
    static constexpr const char* SFX_USE_BOOST_DOUBLE_EXP = "SFX_USE_BOOST_DOUBLE_EXP";
    static constexpr const char* SFX_USE_BOOST_DOUBLE_PAYOUT = "SFX_USE_BOOST_DOUBLE_PAYOUT";
    static constexpr const char* SFX_USE_PROP = "SFX_USE_PROP";
    static constexpr const char* SFX_WHEEL_WIN = "SFX_WHEEL_WIN";
    static constexpr const char* SFX_WILD_ICON = "SFX_WILD_ICON";
    static constexpr const char* SFX_WIN_FREE_SPIN = "SFX_WIN_FREE_SPIN";
    static constexpr const char* SFX_WIN_HIGH_CARD_1 = "SFX_WIN_HIGH_CARD_1";
    static constexpr const char* SFX_WIN_HIGH_CARD_2 = "SFX_WIN_HIGH_CARD_2";
    static constexpr const char* SFX_WIN_HIGH_CARD_3 = "SFX_WIN_HIGH_CARD_3";
    static constexpr const char* SFX_WIN_HIGH_CARD_4 = "SFX_WIN_HIGH_CARD_4";
    static constexpr const char* SFX_WIN_HIGH_CARD_5 = "SFX_WIN_HIGH_CARD_5";
    static constexpr const char* SFX_WND_EASE_IN = "SFX_WND_EASE_IN";
    // Has to be formatted before the lookup, which does not expand it: place 2 asks for
    // "SFX_PLACE2". A file needs one entry for each place that should sound.
    static constexpr const char* SFX_PLACE = "SFX_PLACE%d";             ///< A format: the place.
    // The number stands in the middle here: with 3 left, the key is "SFX_ONLY_3_BINGO".
    static constexpr const char* SFX_ONLY_BINGO = "SFX_ONLY_%d_BINGO";  ///< A format: the bingos left.

    /// `parent` must outlive this table.
    explicit SoundConfig(int32_t themeId = 0, const SoundConfig* parent = nullptr)
        : m_themeId(themeId), m_parent(parent)
    {}

    /// Adds the types of `folder`'s "SoundConfig.xml". A type that is already defined here keeps its definition.
    [[nodiscard]] bool readConfigFromFile(const std::string& folder);

    /// Null when neither this table nor its parent defines the type.
    const SoundInfo* getSoundInfo(std::string_view type) const;

private:
    // Copied into each entry as it is read; the lookup itself does not use it.
    int32_t m_themeId;
    // Not owned, and null for a table that ends the chain. As the parent is searched at lookup
    // time, types added to it later are found too.
    const SoundConfig* m_parent;
    // The transparent `std::less<>` lets getSoundInfo search with a `string_view` without building
    // a string first. Map nodes do not move when others are added, which keeps returned pointers
    // valid while more folders are read.
    std::map<std::string, SoundInfo, std::less<>> m_sounds;
};
