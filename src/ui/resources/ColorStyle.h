#pragma once

#include "ui/resources/IGraphicsStyle.h"

/// An opaque colour for each state, white unless a list says otherwise: the colour of a text, or a flat background that
/// no tint or colour transform changes.
class ColorStyle final : public IGraphicsStyle {
public:
    using IGraphicsStyle::IGraphicsStyle;

    bool copyFrom(const IStyle& other) override { return copyAs(*this, other); }
    bool fromXml(const TiXmlElement& element) override;
    void render(Point topLeft, Size size, STATE state) const override;

    [[nodiscard]] Color getColor(STATE state) const { return m_colors[static_cast<size_t>(state)]; }

private:
    std::array<Color, kNumStates> m_colors;
};
