#pragma once

#include "protocol/BingoPatterns.h"
#include "ui/Geometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// How the bingo table presents itself.
enum class GAME_MODE : int32_t { NORMAL = 0, EXTRA_BALL = 1 };

/// The constants and fixed tables that bingo and the slot machines share.
class GameDefine {
public:
    GameDefine() = delete;

    /// One frame of every animation that is counted in frames, in seconds.
    static constexpr float SWF_FRAME_TIME = 1.0f / 30;
    static constexpr int32_t DEFAULT_TWEEN_TYPE = 0;

    /// The lobby's lists, as the ranges of ids divide them.
    enum class CLIENT_ROOM_TYPE : int32_t { NONE = 0, NORMAL = 1, SPECIAL = 2, SLOT = 3, TOURNAMENT = 4 };
    static constexpr CLIENT_ROOM_TYPE checkClientRoomType(int32_t id)
    {
        using enum CLIENT_ROOM_TYPE;
        return id <= 0 ? NONE : id <= 500 ? NORMAL : id <= 800 ? TOURNAMENT : id <= 1000 ? SPECIAL : SLOT;
    }

    // Bingo. A 3 x 3 card uses the top left of the same grid.

    static constexpr int32_t kCardSide = 5;
    static constexpr int32_t kCardCells = 25;
    static constexpr int32_t kCenterCell = 12;
    static constexpr int32_t kNumbersPerColumn = 15;
    static constexpr int32_t kBallCount = 75;

    static constexpr const auto& BINGO_RULE = kBingoPatterns;
    static constexpr std::array<std::string_view, 5> BINGO_VER_ALPHABET{"B", "I", "N", "G", "O"};
    /// Formats that take a theme's resource id, as are the cell backgrounds.
    static constexpr std::array<std::string_view, 5> BINGO_BALL_PIECE_IDS{
        "theme%02d_icon01", "theme%02d_icon02", "theme%02d_icon03", "theme%02d_icon04", "theme%02d_icon05"};
    static constexpr std::array<std::string_view, 4> BINGO_LOTTERY_BG{"theme%02d_bg03", "theme%02d_bg04",
                                                                      "theme%02d_bg05", "theme%02d_bg06"};

    /// A cell's index on its card.
    static constexpr int32_t formatBingoRuleKey(int32_t row, int32_t col) { return row * kCardSide + col; }
    /// A cell's key among all cards.
    static constexpr int32_t formatPrimaryKey(int32_t card, int32_t cell) { return card * kCardCells + cell; }
    static constexpr int32_t formatPrimaryKey(int32_t card, int32_t row, int32_t col)
    {
        return formatPrimaryKey(card, formatBingoRuleKey(row, col));
    }
    static constexpr int32_t getColumnOfNumber(int32_t number) { return (number - 1) / kNumbersPerColumn; }

    /// Both are empty for a column outside 0 to 4.
    static std::string getVerAlphabet(int32_t col);
    static std::string getBallPieceInfoId(int32_t col);
    static std::string getRandomLotteryPieceId();

    // Slot machines. Scripts know these names.

    static constexpr int32_t MAX_LINE = 99;
    static constexpr int32_t UI_MAX_LINE = 9;
    static constexpr int32_t NUM_ROLLERS = 5;
    static constexpr int32_t NUM_VISIBLE_ROW = 3;
    static constexpr int32_t NUM_DISPLAY_ICONS = 3;
    static constexpr int32_t ICON_INDICATOR_WIDTH = 64;
    static constexpr int32_t ICON_INDICATOR_HEIGHT = 64;
    static constexpr int32_t MOVIE_CLIP_NUM_FRAME_DEFAULT = 8;
    static constexpr int32_t MOVIE_CLIP_FPS = 24;
    static constexpr int32_t NUM_ICONS = 13;
    static constexpr int32_t MAX_BET = 10;
    static constexpr int32_t NUM_FRAME_ICONS = 12;
    static constexpr int32_t NUM_AUTOSPIN_SET = 4;
    static constexpr int32_t NUM_SPECIAL_ICON = 3;
    static constexpr int32_t INVALID_THEME_ID = 0;
    static constexpr int32_t DEFAULT_THEME_ID = 1;

    enum ICON_ID : int32_t {
        ICON_ID_INVALID = 0,
        ICON_ID_LOW1,
        ICON_ID_LOW2,
        ICON_ID_LOW3,
        ICON_ID_LOW4,
        ICON_ID_LOW5,
        ICON_ID_HIGH1,
        ICON_ID_HIGH2,
        ICON_ID_HIGH3,
        ICON_ID_HIGH4,
        ICON_ID_HIGH5,
        ICON_ID_WILD,
        ICON_ID_SCATTER,
        ICON_ID_BONUS,
    };

    static constexpr float m_fScale = 1.0f;
    static constexpr Size m_iconSize{158, 158};

    /// The row that each pay line crosses on each reel.
    static const std::array<std::array<int32_t, NUM_ROLLERS>, MAX_LINE>& LINES;
    /// 0xAARRGGBB.
    static const std::array<uint32_t, MAX_LINE> LINES_COLOR;

    /// How far a pay line is drawn below the grid points, so that lines do not cover each other. In design pixels.
    struct OFFSET_INFO {
        int32_t lineId = 0;
        int32_t offsetLeft = 0;
        int32_t offsetRight = 0;
        int32_t offsetBegin = 0;
        int32_t offsetEnd = 0;
        bool showLeftButton = false;
        bool showRightButton = false;
    };

    /// The offsets of a machine with so many lines, by line index.
    struct LINE_OFFSETS {
        int32_t maxLines = 0;
        std::vector<OFFSET_INFO> vOffsetInfo;
    };

    /// Reads the line offsets, once. Without them lines are drawn through the plain grid points.
    static bool initialize(const std::string& path);
    static bool parseLineOffset(const char* xmlText);

    // A row, reel or line outside the tables reads as zeros.

    static Point getIconPoint(int32_t row, int32_t reel);
    static void setIconPoint(int32_t row, int32_t reel, Point point);
    static Size getIconSize(float scale) { return {m_iconSize.width * scale, m_iconSize.height * scale}; }
    static uint32_t getLineColor(int32_t line);
    static const OFFSET_INFO& getLineOffsetInfo(int32_t line, int32_t maxLines);
    static Point getIconPointOfLine(int32_t line, int32_t reel);
    static Point getIconPointOfLineWithOffset(int32_t line, int32_t reel, int32_t maxLines, float scale);
    /// Where a line starts and ends, beside the grid.
    static Point getBeginLinePoint(int32_t line, int32_t maxLines, float scale);
    static Point getEndLinePoint(int32_t line, int32_t maxLines, float scale);
    /// The line's corners from the first reel to the last. False, with `out` untouched, when there is no such line.
    static bool getLinePoints(std::vector<Point>& out, int32_t line, int32_t maxLines, float scale);

private:
    static inline std::array<std::array<Point, NUM_ROLLERS>, NUM_VISIBLE_ROW> m_IconPoints{};
    static inline std::map<int32_t, LINE_OFFSETS> m_LineOffsetMap;
    static inline bool m_initialized = false;
};
