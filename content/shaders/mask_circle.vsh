uniform mat4 u_mvpMatrix;
uniform vec2 u_viewSize;
uniform vec2 v_center;  // Of the hole: device pixels, y up.

attribute vec4 a_position;
attribute vec2 a_texCoord;

varying vec2 v_texCoord;
varying vec2 v_fromCenter;

// gl_FragCoord would not do: a resized window stretches the view over other pixels.
void main()
{
    gl_Position = u_mvpMatrix * a_position;
    v_texCoord = a_texCoord;
    v_fromCenter = (gl_Position.xy / gl_Position.w + 1.0) * 0.5 * u_viewSize - v_center;
}
