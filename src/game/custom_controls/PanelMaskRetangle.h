/*
 * Gives the mask a rectangular hole, with one size behind both the touch test and the shader.
 */
#pragma once

#include "game/custom_controls/PanelMask.h"

/// A mask with a rectangular hole.
class PanelMaskRetangle : public PanelMask {
public:
    PanelMaskRetangle() : PanelMask("mask_retangle") {}

    void setMaskWidth(float width) { m_hole.width = width; }
    [[nodiscard]] float getMaskWidth() const { return m_hole.width; }
    void setMaskHeight(float height) { m_hole.height = height; }
    [[nodiscard]] float getMaskHeight() const { return m_hole.height; }

private:
    [[nodiscard]] bool isInHole(Point fromCenter) const override;
    void setHoleUniforms(engine::ShaderProgram& program, float scale) const override;

    // The full width and height in design pixels, centred on the point given to `setMaskPos`.
    Size m_hole;
};
