/*
 * Tests touches by their distance from the centre, edge included, and hands the shader the same
 * radius in device pixels.
 */
#include "game/custom_controls/PanelMaskCircle.h"

#include "engine/ShaderProgram.h"

#include <cmath>

bool PanelMaskCircle::isInHole(Point fromCenter) const
{
    return std::hypot(fromCenter.x, fromCenter.y) <= m_radius;
}

void PanelMaskCircle::setHoleUniforms(engine::ShaderProgram& program, float scale) const
{
    program.setUniform("f_radius", m_radius * scale);
}
