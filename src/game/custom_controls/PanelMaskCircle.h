/*
 * Gives the mask a round hole, with one radius behind both the touch test and the shader.
 */
#pragma once

#include "game/custom_controls/PanelMask.h"

/// A mask with a round hole.
class PanelMaskCircle : public PanelMask {
public:
    PanelMaskCircle() : PanelMask("mask_circle") {}

    void setRadius(float radius) { m_radius = radius; }
    [[nodiscard]] float getRadius() const { return m_radius; }

private:
    [[nodiscard]] bool isInHole(Point fromCenter) const override;
    void setHoleUniforms(engine::ShaderProgram& program, float scale) const override;

    // In design pixels; it is scaled only on its way to the shader.
    float m_radius = 100;
};
