#pragma once

#include "ui/resources/IGraphicsStyle.h"

#include <optional>

class PieceInfo;

/// Stretches the middle of a piece while its borders keep their size. An axis whose minimum equals its maximum has no
/// borders and is stretched whole, which gives grids of one by three and three by one.
class NineGridStyle final : public IGraphicsStyle {
public:
    using IGraphicsStyle::IGraphicsStyle;

    bool copyFrom(const IStyle& other) override { return copyAs(*this, other); }
    bool fromXml(const TiXmlElement& element) override;
    void render(Point topLeft, Size size, STATE state) const override;
    [[nodiscard]] Size getBestSize() const override;

private:
    struct NINE_GRID_INFO_tag {
        PieceInfo* piece = nullptr;
        Point min;  ///< The stretchable middle, in pixels from the piece's top left.
        Point max;
        RENDER_EFFECT effect = RENDER_EFFECT::NONE;
    };

    static std::optional<NINE_GRID_INFO_tag> readGrid(const TiXmlElement* element);

    std::array<NINE_GRID_INFO_tag, kNumStates> m_grids;
};
