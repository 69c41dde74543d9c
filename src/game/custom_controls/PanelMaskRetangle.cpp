/*
 * Compares doubled offsets with the full width and height, so a hole 100 wide reaches 50 to either
 * side, edges included.
 */
#include "game/custom_controls/PanelMaskRetangle.h"

#include "engine/ShaderProgram.h"

#include <cmath>

bool PanelMaskRetangle::isInHole(Point fromCenter) const
{
    return 2 * std::abs(fromCenter.x) <= m_hole.width && 2 * std::abs(fromCenter.y) <= m_hole.height;
}

void PanelMaskRetangle::setHoleUniforms(engine::ShaderProgram& program, float scale) const
{
    program.setUniform("f_maskWidth", m_hole.width * scale);
    program.setUniform("f_maskHeight", m_hole.height * scale);
}
