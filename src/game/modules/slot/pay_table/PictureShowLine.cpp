#include "game/modules/slot/pay_table/PictureShowLine.h"

#include "engine/Graphics.h"
#include "game/utils/GameDefine.h"
#include "ui/CoordinateUtil.h"
#include "ui/render/UiRenderer.h"

#include <array>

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
    // The squares are filled by the engine, past the renderer, as a colour style is: they keep the line's colour while
    // the pay table fades in, and take only the matrix and the clip in force.
    std::array<Rect, GameDefine::NUM_ROLLERS> squares;
    for (size_t reel = 0; reel < squares.size(); ++reel) {
        const Point cell{static_cast<float>(reel), static_cast<float>(GameDefine::LINES[m_line][reel])};
        squares[reel] = CoordinateUtil::uiRect2SceneRect(
            makeRect(origin + getPosition() + cell * (m_cellSide + m_gap), {m_cellSide, m_cellSide}));
    }
    UiRenderer::getInstance().flush();
    engine::Graphics::getInstance().fillRects(squares, colorOfLine(m_line));
}
