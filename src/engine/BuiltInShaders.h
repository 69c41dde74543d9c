/*
 * Holds the GLSL sources of the built-in programs: one vertex shader and three fragment bodies,
 * for plain colour, tinted texture, and tinted texture with a colour offset. The bodies declare no
 * inputs, so kFragmentPrelude has to be put in front of each.
 */
#pragma once

#include <array>

namespace engine::shaders {

// The varyings must keep the same names and types in kFragmentPrelude, or the programs will not
// link.
inline constexpr const char* kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec4 a_colorOffset;
uniform mat4 u_mvpMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec4 v_colorOffset;

void main()
{
    gl_Position = u_mvpMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_colorOffset = a_colorOffset;
}
)";

// Medium precision cannot address every texel of a large atlas.
inline constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec4 v_colorOffset;
)";

/// In the order of BuiltInProgram.
inline constexpr std::array kFragments = {
    R"(
void main()
{
    gl_FragColor = v_color;
}
)",
    R"(
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)",
    R"(
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 color = clamp(texel.rgb * v_color.rgb + texel.a * v_colorOffset.rgb, 0.0, texel.a);
    gl_FragColor = vec4(color, texel.a) * clamp(v_color.a + v_colorOffset.a, 0.0, 1.0);
}
)",
};

}  // namespace engine::shaders
