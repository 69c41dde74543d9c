#pragma once

#include "ui/timeline/TimeLine.h"
#include "ui/widgets/Picture.h"

/// One egg of the easter card bounces down to a cell, or into its basket, and glints. Cut short, it is there at once.
class PaintedEggMoveATL final : public TimeLine {
public:
    /// An egg that gets to this row rolls on into the basket.
    static constexpr int32_t kBasketRow = 4;

    struct INFO_tag {
        Picture* egg = nullptr;
        const Picture* basket = nullptr;
        Point from;
        Point to;
        int32_t row = 0;
        int32_t column = 0;
    };

    static engine::Ref<PaintedEggMoveATL> createATL(const INFO_tag& info, std::string name = "PaintedEggMoveATL");

private:
    PaintedEggMoveATL(const INFO_tag& info, std::string name);
};
