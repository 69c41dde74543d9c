/*
 * Answers where pay lines run on the slot grid and in which colour, and gives bingo its piece
 * names. A line's point comes from three static tables: LINES gives the row on a reel, the grid
 * filled by setIconPoint gives that cell's point, and the offsets parsed from XML shift it
 * vertically. The grid must be filled before lines are asked for, or its points read as zeros.
 * Offsets are optional and fall back to zero.
 */
#include "game/utils/GameDefine.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/Random.h"
#include "base/Xml.h"
#include "protocol/PayLines.h"
#include "ui/UiSystem.h"

namespace {

/// How far a pay line reaches beyond the outer reels' points.
constexpr float kLineOverhang = 120;
// The middle reel belongs to neither side, so it takes neither the left nor the right offset.
constexpr int32_t kMiddleReel = 2;
constexpr int32_t kLastReel = GameDefine::NUM_ROLLERS - 1;

// std::ssize is signed, so a negative index is compared as such and not turned into a huge
// unsigned number.
bool isIndexOf(int32_t index, const auto& table)
{
    return index >= 0 && index < std::ssize(table);
}

GameDefine::OFFSET_INFO readOffset(const TiXmlElement* element)
{
    // Designated initializers must follow the order in which OFFSET_INFO declares its fields.
    return {
        .lineId = Xml::getInt(element, "line_id"),
        .offsetLeft = Xml::getInt(element, "offset_left"),
        .offsetRight = Xml::getInt(element, "offset_right"),
        .offsetBegin = Xml::getInt(element, "offset_begin"),
        .offsetEnd = Xml::getInt(element, "offset_end"),
        .showLeftButton = Xml::has(element, "left_button"),
        .showRightButton = Xml::has(element, "right_button"),
    };
}

}  // namespace

// A reference to the protocol's table, not a copy.
const std::array<std::array<int32_t, GameDefine::NUM_ROLLERS>, GameDefine::MAX_LINE>& GameDefine::LINES = kPayLines;

// Indexed by line like LINES. A list shorter than MAX_LINE would still compile and leave the rest
// 0, which is fully transparent.
const std::array<uint32_t, GameDefine::MAX_LINE> GameDefine::LINES_COLOR{
    0xFFF5FE13, 0xFF61FBB2, 0xFFD132D3, 0xFFFE0407, 0xFF9AD50E, 0xFF3A76EA, 0xFFFF1924, 0xFF5DEA7F, 0xFFA53FFF,
    0xFFEAC517, 0xFF66ECFF, 0xFFEA3AA2, 0xFF5DFF19, 0xFF5D5EEA, 0xFFFF763F, 0xFF17EA91, 0xFFEA66FF, 0xFFCEEA3A,
    0xFF1997FF, 0xFFEA5D81, 0xFF3FFF46, 0xFF5C17EA, 0xFFFFC466, 0xFF3AEADA, 0xFFFF19D0, 0xFFA4EA5D, 0xFF3F68FF,
    0xFFEA2817, 0xFF66FF9E, 0xFFAF3AEA, 0xFFFFF419, 0xFF5DC8EA, 0xFFFF3F98, 0xFF3BEA17, 0xFF7866FF, 0xFFEA833A,
    0xFF19FFBB, 0xFFEA5DEA, 0xFFC7FF3F, 0xFF1770EA, 0xFFFF6679, 0xFF3AEA57, 0xFF8219FF, 0xFFEAC75D, 0xFF3FF7FF,
    0xFFEA17A4, 0xFF9FFF66, 0xFF3A49EA, 0xFFFF4819, 0xFF5DEAA3, 0xFFD63FFF, 0xFFD9EA17, 0xFF66C5FF, 0xFFEA3A75,
    0xFF23FF19, 0xFF805DEA, 0xFFFFA73F, 0xFF17EAC7, 0xFFFF66EC, 0xFFA1EA3A, 0xFF195CFF, 0xFFEA5D5D, 0xFF3FFF77,
    0xFF9217EA, 0xFFFFEB66, 0xFF3ACDEA, 0xFFFF1995, 0xFF80EA5D, 0xFF473FFF, 0xFFEA5D17, 0xFF66FFC5, 0xFFDC3AEA,
    0xFFDC3AEA, 0xFF5DA4EA, 0xFFFF3F67, 0xFF17EA29, 0xFF9F66FF, 0xFFEAB03A, 0xFF19FFF5, 0xFFEA5DC7, 0xFF97FF3F,
    0xFF173AEA, 0xFFFF7966, 0xFF3AEA84, 0xFFBC19FF, 0xFFEAEA5D, 0xFF3FC6FF, 0xFFEA176E, 0xFF78FF66, 0xFF583AEA,
    0xFFFF8319, 0xFF5DEAC7, 0xFFFF3FF6, 0xFFA3EA17, 0xFF669EFF, 0xFFEA3A48, 0xFF19FF4A, 0xFFA45DEA, 0xFFFFD73F,
};

std::string GameDefine::getVerAlphabet(int32_t col)
{
    return std::string(isIndexOf(col, BINGO_VER_ALPHABET) ? BINGO_VER_ALPHABET[col] : "");
}

std::string GameDefine::getBallPieceInfoId(int32_t col)
{
    // The result is still a format: column 2 gives "theme%02d_icon03", and the caller fills in the
    // theme.
    return std::string(isIndexOf(col, BINGO_BALL_PIECE_IDS) ? BINGO_BALL_PIECE_IDS[col] : "");
}

std::string GameDefine::getRandomLotteryPieceId()
{
    return std::string(Random::shared().pick(BINGO_LOTTERY_BG));
}

bool GameDefine::initialize(const std::string& path)
{
    // Only a success sets the flag, so a failed load can be tried again, while later calls ignore
    // their path.
    if (m_initialized)
        return true;
    const Size screen = UiSystem::getInstance().getDesignScreenSize();
    LogUtil::debug("################################## width=%d height=%d scale=%f", static_cast<int32_t>(screen.width),
                   static_cast<int32_t>(screen.height), screen.width / screen.height);

    const auto text = FileUtil::readFileIntoString(path);
    if (!text) {
        LogUtil::error("load line offset xml file failed %s", path);
        return false;
    }
    m_initialized = parseLineOffset(text->c_str());
    if (!m_initialized)
        LogUtil::error("parse line offset xml file failed %s", path);
    return m_initialized;
}

bool GameDefine::parseLineOffset(const char* xmlText)
{
    // Clearing comes first, so a failed parse leaves no offsets behind, not the old ones.
    m_LineOffsetMap.clear();
    const auto document = xmlText ? Xml::parse(xmlText) : nullptr;
    for (const TiXmlElement* set : Xml::children(Xml::root(document), "LineOffsets")) {
        LINE_OFFSETS offsets{Xml::getInt(set, "max_lines"), {}};
        for (const TiXmlElement* offset : Xml::children(set, "Offset"))
            offsets.vOffsetInfo.push_back(readOffset(offset));
        // The first set for a line count wins; try_emplace ignores a later one with the same
        // max_lines.
        m_LineOffsetMap.try_emplace(offsets.maxLines, offsets);
    }
    return document != nullptr;
}

Point GameDefine::getIconPoint(int32_t row, int32_t reel)
{
    // The row is checked first because the reel check already indexes with it.
    return isIndexOf(row, m_IconPoints) && isIndexOf(reel, m_IconPoints[row]) ? m_IconPoints[row][reel] : Point{};
}

void GameDefine::setIconPoint(int32_t row, int32_t reel, Point point)
{
    if (isIndexOf(row, m_IconPoints) && isIndexOf(reel, m_IconPoints[row]))
        m_IconPoints[row][reel] = point;
}

uint32_t GameDefine::getLineColor(int32_t line)
{
    return isIndexOf(line, LINES_COLOR) ? LINES_COLOR[line] : 0;
}

const GameDefine::OFFSET_INFO& GameDefine::getLineOffsetInfo(int32_t line, int32_t maxLines)
{
    // Static, because the function returns a reference that must outlive the call.
    static constexpr OFFSET_INFO kNone;
    const auto set = m_LineOffsetMap.find(maxLines);
    if (set == m_LineOffsetMap.end() || line >= maxLines || !isIndexOf(line, set->second.vOffsetInfo))
        return kNone;
    // Found by position in the file, not by lineId. The reference points into the map, so the next
    // parseLineOffset invalidates it.
    return set->second.vOffsetInfo[line];
}

Point GameDefine::getIconPointOfLine(int32_t line, int32_t reel)
{
    return isIndexOf(line, LINES) && isIndexOf(reel, LINES[line]) ? getIconPoint(LINES[line][reel], reel) : Point{};
}

Point GameDefine::getIconPointOfLineWithOffset(int32_t line, int32_t reel, int32_t maxLines, float scale)
{
    const OFFSET_INFO& info = getLineOffsetInfo(line, maxLines);
    // Reels 0 and 1 take the left offset, 3 and 4 the right. Only the offset is scaled: 10 at
    // scale 0.5 adds 5 to y, while the grid point is used as it was stored.
    const int32_t offset = reel < kMiddleReel ? info.offsetLeft : reel > kMiddleReel ? info.offsetRight : 0;
    return getIconPointOfLine(line, reel) + Point{0, static_cast<float>(offset) * scale};
}

Point GameDefine::getBeginLinePoint(int32_t line, int32_t maxLines, float scale)
{
    const auto offset = static_cast<float>(getLineOffsetInfo(line, maxLines).offsetBegin);
    // The offsets add up: offsetLeft 6 and offsetBegin 4 at scale 1 put the start 10 below the
    // first reel's point. The overhang is not scaled.
    return getIconPointOfLineWithOffset(line, 0, maxLines, scale) + Point{-kLineOverhang, offset * scale};
}

Point GameDefine::getEndLinePoint(int32_t line, int32_t maxLines, float scale)
{
    const auto offset = static_cast<float>(getLineOffsetInfo(line, maxLines).offsetEnd);
    return getIconPointOfLineWithOffset(line, kLastReel, maxLines, scale) + Point{kLineOverhang, offset * scale};
}

bool GameDefine::getLinePoints(std::vector<Point>& out, int32_t line, int32_t maxLines, float scale)
{
    if (!isIndexOf(line, LINES))
        return false;
    // Cleared only after the check above, which keeps the promise to leave the output untouched on
    // failure.
    out.clear();
    const auto& rows = LINES[line];
    for (int32_t reel = 0; reel <= kLastReel; ++reel) {
        // An inner reel is a corner unless its row is the mean of its neighbours' rows: 0, 1, 2 is
        // straight and skipped, while 1, 1, 0 gives 2 against 1 and is kept. The end reels are
        // tested first, so the neighbours' indexes stay in range.
        if (reel == 0 || reel == kLastReel || 2 * rows[reel] != rows[reel - 1] + rows[reel + 1])
            out.push_back(getIconPointOfLineWithOffset(line, reel, maxLines, scale));
    }
    return true;
}
