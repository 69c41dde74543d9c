#pragma once

#include "ui/Geometry.h"

#include <algorithm>
#include <array>

/// The least box round some points. It holds none at first.
struct Bounds {
    Point min{INFINITY, INFINITY};
    Point max{-INFINITY, -INFINITY};

    void include(Point point) { include(Bounds{point, point}); }
    void include(const Bounds& other)
    {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }

    /// Boxes that only touch share no pixel.
    [[nodiscard]] bool overlaps(const Bounds& other) const
    {
        return sharesRowsWith(other) && min.x < other.max.x && other.min.x < max.x;
    }
    [[nodiscard]] bool sharesRowsWith(const Bounds& other) const { return min.y < other.max.y && other.min.y < max.y; }
};

/// A generous outline of where something has been drawn, in constant space. Screens are mostly drawn row by row, so
/// it keeps a box for each of the last few rows and one for all before them.
class Coverage {
public:
    void add(const Bounds& bounds)
    {
        if (!m_rows[m_current].sharesRowsWith(bounds)) {
            m_current = (m_current + 1) % m_rows.size();
            m_earlier.include(m_rows[m_current]);
            m_rows[m_current] = {};
        }
        m_rows[m_current].include(bounds);
    }

    /// False only when nothing that was added overlaps `bounds`.
    [[nodiscard]] bool mayOverlap(const Bounds& bounds) const
    {
        return m_earlier.overlaps(bounds) ||
               std::ranges::any_of(m_rows, [&](const Bounds& row) { return row.overlaps(bounds); });
    }

private:
    std::array<Bounds, 6> m_rows;
    size_t m_current = 0;
    Bounds m_earlier;
};
