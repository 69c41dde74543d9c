#include "game/modules/slot/pay_table/PictureShowLine.h"

#include "game/utils/GameDefine.h"
#include "ui/render/UiRenderer.h"

namespace {

Color colorOfLine(int32_t line)
{
    const uint32_t argb = GameDefine::getLineColor(line);
    const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace

void PictureShowLine::setLineSize(LINE_CELL_SIZE size)
{
    const auto use = [&](float gap, std::string_view grid) {
        m_cellSide = static_cast<float>(size);
        m_gap = gap;
        setPieceInfo(grid);
    };
    switch (size) {
    case LINE_CELL_SIZE::SMALL: return use(2, "slots_paytable_grid1");
    case LINE_CELL_SIZE::MEDIUM: return use(3, "slots_paytable_grid2");
    case LINE_CELL_SIZE::LARGE: return use(4, "slots_paytable_grid3");
    }
}

void PictureShowLine::render(Point origin, IStyle::STATE state)
{
    Picture::render(origin, state);
    if (m_line < 0 || m_line >= GameDefine::MAX_LINE)
        return;
    for (float reel = 0; const int32_t row : GameDefine::LINES[m_line]) {
        const Point corner = origin + getPosition() + Point{reel++, static_cast<float>(row)} * (m_cellSide + m_gap);
        UiRenderer::getInstance().fillRect(makeRect(corner, {m_cellSide, m_cellSide}), colorOfLine(m_line));
    }
}
