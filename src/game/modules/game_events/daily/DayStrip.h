#pragma once

#include "ui/Geometry.h"

#include <array>
#include <cstdint>
#include <span>

class IWindow;
class Label;
class Picture;
class ScrollContainer;

/// Drives the row of the wheel's seven days. In the layout day 1 shows how an ordinary day looks, and day 3 the larger
/// look of today.
class DayStrip {
public:
    void bind(ScrollContainer& strip);
    /// `today` counts from 1.
    void show(int32_t today, int32_t spinsLeft, std::span<const int32_t> spinsPerDay);

private:
    struct Day {
        IWindow* panel = nullptr;
        Picture* m_PicDay = nullptr;
        Label* m_LblTitle = nullptr;
        Label* m_LblCount = nullptr;
        Label* m_LblText = nullptr;
        IWindow* m_PicArrow = nullptr;

        [[nodiscard]] std::array<IWindow*, 6> windows() const;
    };

    struct Look {
        std::array<Rect, 6> places;  ///< Of `Day::windows`.
        float countFontSize = 0;
        float textFontSize = 0;

        static Look of(const Day& day);
        void applyTo(const Day& day) const;
    };

    ScrollContainer* m_strip = nullptr;
    std::array<Day, 7> m_days;
    Look m_ordinary;
    Look m_today;
};
