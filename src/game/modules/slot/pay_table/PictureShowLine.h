#pragma once

#include "ui/widgets/Picture.h"

#include <cstdint>

/// The diagram of one pay line: a small grid with the line's five cells filled in its colour.
class PictureShowLine : public Picture {
public:
    /// The side of a cell, in pixels.
    enum class LINE_CELL_SIZE : int32_t { SMALL = 6, MEDIUM = 10, LARGE = 18 };

    /// From 0.
    void setLineId(int32_t line) { m_line = line; }
    void setLineSize(LINE_CELL_SIZE size);

protected:
    void render(Point origin, IStyle::STATE state) override;

private:
    int32_t m_line = 0;
    float m_cellSide = 0;
    float m_gap = 0;
};
