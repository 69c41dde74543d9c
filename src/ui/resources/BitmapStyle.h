/*
 * Keeps a piece and an effect for each window state, filled from XML or copied from another style
 * of this class, and looks them up by state when drawing.
 */
#pragma once

#include "ui/resources/IGraphicsStyle.h"

class PieceInfo;

/// Stretches one piece over the whole rectangle.
class BitmapStyle final : public IGraphicsStyle {
public:
    using IGraphicsStyle::IGraphicsStyle;

    bool copyFrom(const IStyle& other) override { return copyAs(*this, other); }
    bool fromXml(const TiXmlElement& element) override;
    void render(Point topLeft, Size size, STATE state) const override;
    [[nodiscard]] Size getBestSize() const override;

private:
    struct Entry {
        PieceInfo* piece = nullptr;
        RENDER_EFFECT effect = RENDER_EFFECT::NONE;
    };

    // Indexed by STATE; the pieces are null until filled.
    std::array<Entry, kNumStates> m_entries;
};
