/*
 * Lays out numbered pay-line diagrams for the theme's number of lines, on attaching and whenever a
 * theme is entered. The count picks one of three fixed grids, from which positions and sizes are
 * worked out. The diagrams and numbers themselves are reused, and those beyond the count are
 * hidden.
 */
#include "game/modules/slot/pay_table/PanelLineInfo.h"

#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/pay_table/PictureShowLine.h"
#include "ui/widgets/Label.h"

#include <cmath>

struct PanelLineInfo::Grid {
    Size diagram;
    Point gap;
    int32_t perRow;
    float leftMargin;
    PictureShowLine::LINE_CELL_SIZE cellSize;
    float fontSize;
    float oneDigitOffset;
    float twoDigitsOffset;
};

bool PanelLineInfo::postAttachedFromXml()
{
    m_PanelCont = requireChild<Panel>("m_PanelCont");
    updateMaxBetLine();
    HandlerTheme::getInstance().registerEvent(HandlerThemeEvent::ENTER_THE_THEME, this,
                                              &PanelLineInfo::updateMaxBetLine);
    return true;
}

const PanelLineInfo::Grid& PanelLineInfo::updateShowParameters(int32_t lineCount)
{
    using enum PictureShowLine::LINE_CELL_SIZE;
    static constexpr Grid kLarge{{106, 62}, {49, 12}, 5, 46, LARGE, 30, 21, 38};
    static constexpr Grid kMedium{{62, 36}, {35, 10}, 8, 36, MEDIUM, 20, 14, 25};
    static constexpr Grid kSmall{{38, 22}, {33, 19}, 11, 30, SMALL, 18, 13, 23};
    // Large serves 1 to 25 lines, medium 26 to 63, and small 64 and more, as well as a count below
    // 1.
    return lineCount < 1 || lineCount >= 64 ? kSmall : lineCount > 25 ? kMedium : kLarge;
}

void PanelLineInfo::updateMaxBetLine()
{
    const int32_t lineCount = HandlerTheme::getInstance().getMaxLines();
    const Grid& grid = updateShowParameters(lineCount);
    const Point pitch = Point{grid.diagram.width, grid.diagram.height} + grid.gap;
    // Rounded up, and the gap under the last row does not count. 21 large lines take (21 + 4) / 5
    // = 5 rows and 5 * 74 - 12 = 358 in height, which is then centred in the container.
    const int32_t rows = (lineCount + grid.perRow - 1) / grid.perRow;
    const float height = static_cast<float>(rows) * pitch.y - grid.gap.y;
    const float topMargin = std::trunc((m_PanelCont->getSize().height - height) / 2);

    for (int32_t line = 0; line < lineCount; ++line) {
        const auto [row, column] = std::div(line, grid.perRow);
        const Point corner{grid.leftMargin + pitch.x * static_cast<float>(column),
                           topMargin + pitch.y * static_cast<float>(row)};
        const float numberOffset = line + 1 < 10 ? grid.oneDigitOffset : grid.twoDigitsOffset;
        const auto [diagram, number] = getEntry(line);
        diagram->setLineSize(grid.cellSize);
        diagram->setSize(grid.diagram);
        diagram->setPosition(corner);
        number->setFontSize(grid.fontSize);
        // As wide as the offset and as high as the diagram, so that the number, middled as a label's text is, starts
        // the offset before the diagram and centres on its middle line. A label of no size would draw nothing.
        number->setSize(numberOffset, grid.diagram.height);
        number->setPosition(corner.x - numberOffset, corner.y);
    }
    hidSurplusControl(lineCount);
}

// Lines must be asked for in order from 0, since only the one right after the last entry is
// created. The reference points into a vector that a later call may move, so the caller copies the
// two pointers out.
const PanelLineInfo::Entry& PanelLineInfo::getEntry(int32_t line)
{
    if (line == std::ssize(m_entries)) {
        const auto [diagram, number] = m_entries.emplace_back(
            Entry{m_PanelCont->createChild<PictureShowLine>(), m_PanelCont->createChild<Label>()});
        diagram->setLineId(line);
        number->setInt(line + 1);
    }
    return m_entries[line];
}

void PanelLineInfo::hidSurplusControl(int32_t lineCount)
{
    // Also shows entries again that a theme with fewer lines had hidden.
    for (int32_t line = 0; const auto [diagram, number] : m_entries) {
        const bool shown = line++ < lineCount;
        diagram->setVisible(shown);
        number->setVisible(shown);
    }
}
